#include "server/standins/PublicFiles.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include <fmt/format.h>

#include "server/core/Refusals.h"
#include "server/standins/Portrait.h"

namespace Halvex::Server::PublicFiles {
namespace {

constexpr std::string_view ContentPath = "/files/";
constexpr std::string_view PortraitPath = "/portraits/";
constexpr size_t MaxKeyLength = 200;
// The kernel gives up on a ".." on a link's way whenever anything has been renamed meanwhile, lest it lead out.
constexpr int OpeningTries = 8;

/// One that can neither leave its folder nor need escaping in an address.
bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && name.size() <= MaxKeyLength && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

/// A content file open for its downloads, which it outlives.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    size_t Read(size_t offset, std::span<char> piece) const {
        const ssize_t count = pread(_descriptor, piece.data(), piece.size(), static_cast<off_t>(offset));
        return count > 0 ? static_cast<size_t>(count) : 0;
    }

private:
    const int _descriptor;
};

/// Where an open descriptor's file stands now, or nothing.
std::optional<std::filesystem::path> WhereIs(int descriptor) {
    std::error_code failed;
    std::filesystem::path path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), failed);
    if (failed) return std::nullopt;
    return path;
}

/// Opens what an absolute link leads to, when that is inside the folder. It is found without being opened, and opened
/// through its descriptor once where it stands is known, so that nothing outside is opened at all.
int OpenByWhereItStands(int home, const std::string& path) {
    const int found = openat(home, path.c_str(), O_PATH | O_CLOEXEC);
    if (found < 0) return -1;
    const std::optional<std::filesystem::path> folder = WhereIs(home);
    const std::optional<std::filesystem::path> file = WhereIs(found);
    const bool inside = folder && file && file->native().starts_with(folder->native() + "/");
    const int opened =
        inside ? open(fmt::format("/proc/self/fd/{}", found).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    close(found);
    return opened;
}

/// Opens what the name leads to, when that is inside the folder: a symbolic link there can lead anywhere. The kernel
/// walks the whole way from the folder's own descriptor and stops at any step out of it, so that a folder on the way
/// swapped for a link meanwhile leads nowhere else. It stops at an absolute link too, which may still lead inside.
/// Opening does not wait for a pipe's writer.
int OpenInside(const std::filesystem::path& folder, std::string_view name) {
    const int home = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (home < 0) return -1;
    open_how how{.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    const std::string path(name);
    const auto openFile = [&] { return static_cast<int>(syscall(SYS_openat2, home, path.c_str(), &how, sizeof how)); };
    int file = openFile();
    for (int tries = 1; file < 0 && errno == EAGAIN && tries < OpeningTries; ++tries) file = openFile();
    if (file < 0 && errno == EXDEV) file = OpenByWhereItStands(home, path);
    close(home);
    return file;
}

/// A regular file alone: a pipe or a device could keep its reader waiting, or never end.
std::optional<StreamedBody> ContentFile(const std::filesystem::path& folder, std::string_view key) {
    const int descriptor = OpenInside(folder, key);
    if (descriptor < 0) return std::nullopt;
    auto file = std::make_shared<const OpenFile>(descriptor);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return StreamedBody{.Size = static_cast<size_t>(status.st_size),
                        .Read = [file](size_t offset, std::span<char> piece) { return file->Read(offset, piece); }};
}

}  // namespace

std::string ContentUrl(const Deployment& site, std::string_view key) {
    Require(IsPlainName(key), BackendErrorCode::InvalidParams, "No content file can have that key.");
    return fmt::format("{}{}{}", site.Url, ContentPath, key);
}

std::string PortraitUrl(const Deployment& site, std::string_view seed) {
    return fmt::format("{}{}{}", site.Url, PortraitPath, seed);
}

bool IsPortraitUrl(const Deployment& site, std::string_view url) {
    const std::string prefix = PortraitUrl(site, "");
    return url.starts_with(prefix) && IsPlainName(url.substr(prefix.size()));
}

HttpResponse Get(const Deployment& site, std::string_view path) {
    if (path.starts_with(PortraitPath)) {
        return {.ContentType = "image/png", .Body = PortraitPng(path.substr(PortraitPath.size()))};
    }

    const std::string_view key = path.starts_with(ContentPath) ? path.substr(ContentPath.size()) : "";
    std::optional<StreamedBody> file = IsPlainName(key) ? ContentFile(site.ContentFolder(), key) : std::nullopt;
    Require(file.has_value(), BackendErrorCode::NotFound, "There is no such file.");
    return {.ContentType = "application/octet-stream", .Streamed = std::move(file)};
}

}  // namespace Halvex::Server::PublicFiles
