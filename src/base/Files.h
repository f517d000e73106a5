#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex {

/// What a file held, or why it could not be read.
struct FileContents {
    enum class Outcome { Read, Missing, Unreadable };

    Outcome Result = Outcome::Missing;
    std::string Bytes;
    /// Says why, for the log, when it is unreadable.
    std::string Problem;
};

/// Reads a regular file of at most `maxBytes`. Anything else there, such as a folder, a pipe or a device, is
/// unreadable, and is never waited on.
FileContents ReadRegularFile(const std::filesystem::path& file, size_t maxBytes = std::numeric_limits<size_t>::max());

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes the file whole or not at all: after a failure or a crash it holds what it held before.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Adds the bytes at the end of a regular file, which is made when missing and never reached through a link. They go in
/// whole or not at all: what a short write left, as on a full disk, is cut off again.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
const std::filesystem::path& ProgramFolder();

/// A path inside the `assets` folder, which is looked for beside the program and in the folders above it.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace Halvex
