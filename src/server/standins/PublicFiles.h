#pragma once

#include <string>
#include <string_view>

#include "server/core/Deployment.h"
#include "server/http/HttpMessages.h"

/// What anyone may download: the content files, and the test identities' pictures.
namespace Halvex::Server::PublicFiles {

/// Refuses a key that is not a plain file name.
std::string ContentUrl(const Deployment& site, std::string_view key);
std::string PortraitUrl(const Deployment& site, std::string_view seed);
/// True for an address that `PortraitUrl` gives, with a plain seed.
bool IsPortraitUrl(const Deployment& site, std::string_view url);

HttpResponse Get(const Deployment& site, std::string_view path);

}  // namespace Halvex::Server::PublicFiles
