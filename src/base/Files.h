#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex {

/// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes the file whole or not at all: after a failure or a crash it holds what it held before.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The folder of the running program.
const std::filesystem::path& ProgramFolder();

/// A path inside the `assets` folder, which is looked for beside the program and in the folders above it.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace Halvex
