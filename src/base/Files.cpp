#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

namespace Halvex {
namespace {

namespace fs = std::filesystem;

/// A file descriptor that is closed with it.
struct Descriptor {
    explicit Descriptor(int value) : Value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Value >= 0) close(Value);
    }

    int Value;
};

std::string LastError() {
    return std::generic_category().message(errno);
}

FileContents Unreadable(std::string problem) {
    return {.Result = FileContents::Outcome::Unreadable, .Problem = std::move(problem)};
}

std::string TooLarge(size_t maxBytes) {
    return fmt::format("it is larger than {} bytes", maxBytes);
}

bool WriteToDisk(const fs::path& file, std::string_view bytes) {
    // Whatever holds the name, such as a draft that a crash left, or a pipe, makes way for a new file.
    std::remove(file.c_str());
    const Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (descriptor.Value < 0) return false;
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor.Value, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return fsync(descriptor.Value) == 0;
}

fs::path FindAssets() {
    std::error_code ignored;
    for (fs::path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    }
    return "assets";
}

}  // namespace

// Opening a pipe waits for a writer, and opening a device may do anything, so only a regular file is opened; and that
// without waiting, in case something else took its place in between.
FileContents ReadRegularFile(const fs::path& file, size_t maxBytes) {
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::not_found) return {};
    if (error) return Unreadable(error.message());
    if (type != fs::file_type::regular) return Unreadable("it is not a regular file");

    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.Value < 0) return errno == ENOENT ? FileContents{} : Unreadable(LastError());
    struct stat facts {};
    if (fstat(descriptor.Value, &facts) != 0) return Unreadable(LastError());
    if (!S_ISREG(facts.st_mode)) return Unreadable("it is not a regular file");
    if (static_cast<uintmax_t>(facts.st_size) > maxBytes) return Unreadable(TooLarge(maxBytes));

    FileContents contents{.Result = FileContents::Outcome::Read};
    contents.Bytes.reserve(static_cast<size_t>(facts.st_size));
    char buffer[16384];
    while (const ssize_t count = read(descriptor.Value, buffer, sizeof buffer)) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Unreadable(LastError());
        // It may have grown since it was measured.
        if (static_cast<size_t>(count) > maxBytes - contents.Bytes.size()) return Unreadable(TooLarge(maxBytes));
        contents.Bytes.append(buffer, static_cast<size_t>(count));
    }
    return contents;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    FileContents contents = ReadRegularFile(file);
    if (contents.Result != FileContents::Outcome::Read) return std::nullopt;
    return std::move(contents.Bytes);
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.parent_path() / ("." + file.filename().string() + ".draft");
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool AppendToFile(const fs::path& file, std::string_view bytes) {
    const Descriptor descriptor(
        open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat facts {};
    if (descriptor.Value < 0 || fstat(descriptor.Value, &facts) != 0 || !S_ISREG(facts.st_mode)) return false;

    // In one call, so that there is at most one short write to undo.
    const ssize_t count = write(descriptor.Value, bytes.data(), bytes.size());
    if (count == static_cast<ssize_t>(bytes.size())) return true;
    if (count > 0) static_cast<void>(ftruncate(descriptor.Value, facts.st_size));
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
