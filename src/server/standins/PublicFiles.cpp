#include "server/standins/PublicFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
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

/// Where the name leads, when that is inside the folder: a symbolic link there can lead anywhere.
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder, std::string_view name) {
    std::error_code folderError;
    std::error_code fileError;
    const std::filesystem::path home = std::filesystem::canonical(folder, folderError);
    const std::filesystem::path file = std::filesystem::canonical(home / name, fileError);
    const std::filesystem::path relative = file.lexically_relative(home);
    if (folderError || fileError || relative.empty() || *relative.begin() == "..") return std::nullopt;
    return file;
}

/// A regular file alone: a pipe or a device could keep its reader waiting, or never end. Opening does not wait for a
/// pipe's writer.
std::optional<StreamedBody> ContentFile(const std::filesystem::path& folder, std::string_view key) {
    const std::optional<std::filesystem::path> path = InsideFolder(folder, key);
    const int descriptor = path ? open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1;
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
