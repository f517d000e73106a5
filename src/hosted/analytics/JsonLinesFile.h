#pragma once

#include <filesystem>

#include "base/Json.h"

namespace Halvex {

/// A file of one JSON value a line that never grows without bound: when it is full it becomes the one older file,
/// named like it with ".1" added, and a new one starts. It writes only to a regular file, never through a link.
class JsonLinesFile {
public:
    static constexpr size_t MaxBytes = 512 << 10;

    explicit JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}

    /// False when the line could not be written, and then none of it was.
    bool Append(const Json& value) const;

private:
    std::filesystem::path _file;
};

}  // namespace Halvex
