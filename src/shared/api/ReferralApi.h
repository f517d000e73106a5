#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/api/Operation.h"

namespace Halvex::inline ClientServerShared {

/// The keys of an invite link's parameters.
namespace InviteKeys {
inline const std::string PlayerId = "player_id";
inline const std::string ClanId = "clan_id";
/// Added when the link is opened: "true" for the first link that a player opens.
inline const std::string FirstMatch = "$first_match";
}  // namespace InviteKeys

struct ReferralIdentity {
    /// The provider whose user ids are master player ids.
    static constexpr std::string_view GameProvider = "gamebackend";

    std::string ProviderId;
    std::string UserId;
    std::string AccessToken;
    HALVEX_WIRE_FIELDS(ProviderId, UserId, AccessToken)
};

/// A player as the referral service knows them.
struct ReferralUser {
    std::string Id;
    /// User ids by provider; empty for an anonymous user.
    std::map<std::string, std::string> Identities;
    HALVEX_WIRE_FIELDS(Id, Identities)
};

}  // namespace Halvex::inline ClientServerShared

// The referral and invite-link service. An install is an anonymous user of it until it is given an identity.
namespace Halvex::Api {

/// Refused with `IdentityConflict` when another install has the identity.
struct AddReferralIdentity {
    HALVEX_OPERATION(AddReferralIdentity, ReferralUser)
    std::string InstallId;
    ReferralIdentity Identity;
    HALVEX_WIRE_FIELDS(InstallId, Identity)
};

/// Makes the install the user who has the identity.
struct SwitchReferralUser {
    HALVEX_OPERATION(SwitchReferralUser, ReferralUser)
    std::string InstallId;
    ReferralIdentity Identity;
    HALVEX_WIRE_FIELDS(InstallId, Identity)
};

struct Invite {
    std::string Url;
    std::map<std::string, std::string> Parameters;
    HALVEX_WIRE_FIELDS(Url, Parameters)
};

struct CreateInvite {
    HALVEX_OPERATION(CreateInvite, Invite)
    /// How the link is sent, such as "email".
    std::string Channel;
    std::map<std::string, std::string> Parameters;
    HALVEX_WIRE_FIELDS(Channel, Parameters)
};

/// Puts on record that the link's maker referred the caller.
struct OpenInvite {
    HALVEX_OPERATION(OpenInvite, Invite)
    std::string Url;
    HALVEX_WIRE_FIELDS(Url)
};

struct ReferralUsers {
    std::vector<ReferralUser> Users;
    HALVEX_WIRE_FIELDS(Users)
};

struct GetReferredUsers {
    HALVEX_OPERATION(GetReferredUsers, ReferralUsers)
    HALVEX_WIRE_FIELDS()
};

struct GetReferrers {
    HALVEX_OPERATION(GetReferrers, ReferralUsers)
    HALVEX_WIRE_FIELDS()
};

}  // namespace Halvex::Api
