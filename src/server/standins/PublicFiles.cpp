#include "server/standins/PublicFiles.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "base/Files.h"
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

}  // namespace

std::string ContentUrl(const Deployment& site, std::string_view key) {
    Require(IsPlainName(key), BackendErrorCode::InvalidParams, "No content file can have that key.");
    return fmt::format("{}{}{}", site.Url, ContentPath, key);
}

std::string PortraitUrl(const Deployment& site, std::string_view seed) {
    return fmt::format("{}{}{}", site.Url, PortraitPath, seed);
}

HttpResponse Get(const Deployment& site, std::string_view path) {
    if (path.starts_with(PortraitPath)) {
        return {.ContentType = "image/png", .Body = PortraitPng(path.substr(PortraitPath.size()))};
    }

    const std::string_view key = path.starts_with(ContentPath) ? path.substr(ContentPath.size()) : "";
    std::optional<std::string> bytes = IsPlainName(key) ? ReadFile(site.ContentFolder() / key) : std::nullopt;
    Require(bytes.has_value(), BackendErrorCode::NotFound, "There is no such file.");
    return {.ContentType = "application/octet-stream", .Body = std::move(*bytes)};
}

}  // namespace Halvex::Server::PublicFiles
