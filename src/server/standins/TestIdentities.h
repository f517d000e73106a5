#pragma once

#include <string_view>

#include "server/core/Call.h"
#include "shared/api/AccountRecords.h"
#include "shared/api/TestIdentityApi.h"

/// The people of the stand-ins for Facebook and Google.
namespace Halvex::Server::TestIdentities {

Api::IdentityToken IssueToken(Call& call, const Api::LoginAsTestIdentity& person);
/// Whose token it is. Refuses one that is unknown, expired or another provider's.
LinkedIdentity Verify(Call& call, IdentityProvider provider, std::string_view token);

}  // namespace Halvex::Server::TestIdentities
