/*
 * Lists a player's friends and takes reports on players. The list is built from the caller's own
 * rows: each row's standing becomes a tag, and the other player's profile is read to go beside it.
 * A report is stored with its comment and time under the ids of both players.
 */
#include "server/account/IdentityLinks.h"
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "server/social/Friendships.h"
#include "shared/api/SocialApi.h"
#include "shared/social/FriendTags.h"

namespace Halvex::Server {
namespace {

constexpr int MaxCommentLength = 1000;

// An accepted friend has no tag at all, so an empty list is what tells a friend from a request.
std::vector<std::string> TagsOf(Friendships::Standing standing) {
    if (standing == Friendships::Standing::RequestSent) return {std::string(FriendTags::Pending)};
    if (standing == Friendships::Standing::RequestReceived) return {std::string(FriendTags::Unconfirmed)};
    return {};
}

Api::FriendList GetFriends(Call& call, const Api::GetFriends& request) {
    Api::FriendList list;
    for (const std::string& other : Friendships::Listed(call)) {
        // The link is looked up only when the request asks for it, so false can also mean that
        // nobody asked.
        const bool isOnFacebook =
            request.IncludeFacebookFriends && IdentityLinks::Of(call, other, IdentityProvider::Facebook);
        list.Friends.push_back({other, TagsOf(Friendships::With(call, other)),
                                Players::ProfileOf(call, Players::Get(call, other), request.Profile), isOnFacebook});
    }
    return list;
}

/// A second report on the same player replaces the first.
Api::Done ReportPlayer(Call& call, const Api::ReportPlayer& request) {
    RequireLength("comment", request.Comment, 0, MaxCommentLength);
    const Player reported = Players::Get(call, request.MasterPlayerId);
    call.Db.Run("REPLACE INTO reports VALUES (?, ?, ?, ?)",
                {call.Caller.MasterId, reported.MasterId, request.Comment, call.Now});
    return {};
}

}  // namespace

void AddFriendOperations(Router& router) {
    router.Add(GetFriends, ReportPlayer);
}

}  // namespace Halvex::Server
