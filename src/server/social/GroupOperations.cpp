/*
 * Presents clans as groups, with the clan's id as the group's id. ClanOf turns a group's key into
 * its clan for the handlers that take a key, while the shared data is asked for by the plain id.
 * Joining is left to Clans::Join, and the data behind the answers comes from Clans as well.
 */
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "server/social/Clans.h"
#include "shared/api/SocialApi.h"

namespace Halvex::Server {
namespace {

// The type is checked before the id is used, so the key of another kind of entity is refused even
// if its id matches a clan's.
ClanResultDTO ClanOf(Call& call, const EntityKey& group) {
    Require(group.Type == EntityKey::GroupType, BackendErrorCode::InvalidParams, "That entity is no group.");
    return Clans::Get(call, group.Id);
}

GroupRecord GetGroup(Call& call, const Api::GetGroup& request) {
    return {request.Group, ClanOf(call, request.Group).Name};
}

GroupMemberships GetGroupMemberships(Call& call, const Api::GetGroupMemberships& request) {
    Players::RequireCaller(call, request.Entity);
    GroupMemberships memberships;
    if (const auto clanId = Clans::OfCaller(call)) {
        // Calls the other handler directly, so both operations describe a clan in the same way. A
        // caller without a clan gets an empty list.
        memberships.Groups.push_back(GetGroup(call, {EntityKey::Group(*clanId)}));
    }
    return memberships;
}

Api::Done AddGroupMember(Call& call, const Api::AddGroupMember& request) {
    Players::RequireCaller(call, request.Member);
    Clans::Join(call, ClanOf(call, request.Group).ClanId);
    return {};
}

Api::Done ApplyToGroup(Call& call, const Api::ApplyToGroup& request) {
    Require(!Clans::OfCaller(call), BackendErrorCode::AlreadyInClan, "You are already in a clan.");
    // Unlike AddGroupMember, this does not call Clans::Join: it only notes the application.
    call.Db.Run("INSERT OR IGNORE INTO clan_applications VALUES (?, ?)",
                {call.Caller.MasterId, ClanOf(call, request.Group).ClanId});
    return {};
}

SharedGroupData GetSharedGroupData(Call& call, const Api::GetSharedGroupData& request) {
    // A caller without a clan has no value here, which equals no id, and so is refused. Checking
    // before the clan is fetched gives an outsider the same refusal whether or not the clan
    // exists.
    Require(Clans::OfCaller(call) == request.GroupId, BackendErrorCode::NotAllowed, "That is for the clan's members.");
    const ClanResultDTO clan = Clans::Get(call, request.GroupId);
    SharedGroupData shared{{{"description", clan.Description}, {"badgeID", clan.BadgeID}}};
    if (request.IncludeMembers) shared.Members = Clans::Members(call, request.GroupId);
    return shared;
}

}  // namespace

void AddGroupOperations(Router& router) {
    router.Add(GetGroup, GetGroupMemberships, AddGroupMember, ApplyToGroup, GetSharedGroupData);
}

}  // namespace Halvex::Server
