#pragma once

#include <string_view>
#include <vector>

#include "server/core/Call.h"
#include "shared/api/BackendApi.h"

/// The latest things that the caller did, for analytics.
namespace Halvex::Server::PlayerEvents {

void Record(Call& call, std::string_view name, const Json& body);
/// Oldest first.
std::vector<Api::PlayerEvent> Latest(Call& call);

}  // namespace Halvex::Server::PlayerEvents
