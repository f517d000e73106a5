#include "base/Files.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace Halvex {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WriteToDisk(const fs::path& file, std::string_view bytes) {
    const OpenFile stream(std::fopen(file.c_str(), "wb"), &std::fclose);
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

fs::path FindAssets() {
    std::error_code ignored;
    for (fs::path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    }
    return "assets";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const OpenFile stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) return std::nullopt;

    std::string bytes;
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, stream.get())) bytes.append(buffer, count);
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.parent_path() / ("." + file.filename().string() + ".draft");
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path AssetPath(std::string_view relative) {
    static const fs::path assets = FindAssets();
    return assets / relative;
}

}  // namespace Halvex
