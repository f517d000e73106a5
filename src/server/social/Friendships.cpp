/*
 * Keeps friendships, requests, unannounced removals and blocks as database rows, seen from the
 * caller's side. A friendship or request is a pair of mirrored rows, one for each player, and the
 * tag in a row tells the standing. Set writes or deletes the pair, while With reads the caller's
 * row alone. Removals and blocks are single rows that run from the caller to the other player.
 */
#include "server/social/Friendships.h"

#include "shared/SharedGameConsts.h"
#include "shared/social/FriendTags.h"

namespace Halvex::Server::Friendships {
namespace {

// One statement writes both rows, so neither list can change without the other. When A sends B a
// request, the rows are A, B, Pending and B, A, Unconfirmed.
void SetTags(Call& call, std::string_view other, std::string_view callersTag, std::string_view othersTag) {
    call.Db.Run("REPLACE INTO friends VALUES (?1, ?2, ?3), (?2, ?1, ?4)",
                {call.Caller.MasterId, other, callersTag, othersTag});
}

}  // namespace

Standing With(Call& call, std::string_view other) {
    const auto row =
        call.Db.First("SELECT tag FROM friends WHERE player = ? AND other = ?", {call.Caller.MasterId, other});
    if (!row) return Standing::None;
    if (row->Text() == FriendTags::Pending) return Standing::RequestSent;
    // Any tag but the two for requests counts as friendship, the empty one that Set writes
    // included.
    return row->Text() == FriendTags::Unconfirmed ? Standing::RequestReceived : Standing::Friends;
}

void Set(Call& call, std::string_view other, Standing standing) {
    switch (standing) {
        case Standing::Friends: return SetTags(call, other, "", "");
        case Standing::RequestSent: return SetTags(call, other, FriendTags::Pending, FriendTags::Unconfirmed);
        case Standing::RequestReceived: return SetTags(call, other, FriendTags::Unconfirmed, FriendTags::Pending);
        case Standing::None:
            call.Db.Run("DELETE FROM friends WHERE (player = ?1 AND other = ?2) OR (player = ?2 AND other = ?1)",
                        {call.Caller.MasterId, other});
    }
}

std::vector<std::string> Listed(Call& call) {
    // REPLACE inserts a row anew, so a request that is accepted moves to the end of this order.
    return call.Db.Texts("SELECT other FROM friends WHERE player = ? ORDER BY rowid", {call.Caller.MasterId});
}

bool HasFullList(Call& call, std::string_view player) {
    // Requests take up room too, whether sent or received.
    return call.Db.Count("SELECT count(*) FROM friends WHERE player = ?", {player}) >= SharedGameConsts::MAX_FRIENDS;
}

void KeepRemoval(Call& call, std::string_view other) {
    call.Db.Run("INSERT OR IGNORE INTO removals VALUES (?, ?)", {call.Caller.MasterId, other});
}

bool AnnounceRemoval(Call& call, std::string_view other) {
    const bool removed =
        call.Db.Run("DELETE FROM removals WHERE player = ? AND other = ?", {call.Caller.MasterId, other});
    // The deleted row is the sign that a removal was waiting, so it counts only once. After that,
    // the answer depends on the standing alone.
    return removed || With(call, other) == Standing::Friends;
}

bool Block(Call& call, std::string_view other) {
    Set(call, other, Standing::None);
    // An existing block makes the insert change no row, and Run then gives false. The friendship
    // has been ended by then in either case.
    return call.Db.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {call.Caller.MasterId, other});
}

bool IsBlocked(Call& call, std::string_view other) {
    return call.Db.Any("SELECT 1 FROM blocks WHERE (player = ?1 AND other = ?2) OR (player = ?2 AND other = ?1)",
                       {call.Caller.MasterId, other});
}

std::vector<std::string> BlockedByCaller(Call& call) {
    return call.Db.Texts("SELECT other FROM blocks WHERE player = ?", {call.Caller.MasterId});
}

}  // namespace Halvex::Server::Friendships
