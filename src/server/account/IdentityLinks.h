#pragma once

#include <optional>
#include <string>

#include "server/core/Call.h"
#include "shared/api/AccountRecords.h"
#include "shared/api/TestIdentityApi.h"

/// Which Facebook and Google identities sign in to which account: at most one of each to one.
namespace Halvex::Server::IdentityLinks {

std::optional<LinkedIdentity> Of(Call& call, const std::string& masterId, IdentityProvider provider);
std::optional<LinkedIdentity> OfCaller(Call& call, IdentityProvider provider);
/// The master id of the account that the identity signs in to.
std::optional<std::string> OwnerOf(Call& call, IdentityProvider provider, const LinkedIdentity& identity);

/// Links the identity to the caller. Forced, that ends whichever links stand in the way.
void Link(Call& call, IdentityProvider provider, const LinkedIdentity& identity, bool force);
void Unlink(Call& call, IdentityProvider provider);

}  // namespace Halvex::Server::IdentityLinks
