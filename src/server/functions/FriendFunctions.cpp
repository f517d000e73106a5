/*
 * Moves the caller and another player from one friendship standing to the next, and settles
 * referrals. The functions that add a friend check the other player, the standing and the room on
 * both lists before they set anything between the two. Those that answer, withdraw or end
 * something share one step that insists on the standing it starts from. A failed check throws, so
 * no later line of the function runs.
 */
#include "server/account/Players.h"
#include "server/economy/Inventory.h"
#include "server/functions/CloudFunctions.h"
#include "server/social/Friendships.h"
#include "shared/SharedGameConsts.h"

namespace Halvex::Server::CloudFunctions {
namespace {

using enum HalvexErrorCode;
using Friendships::Standing;

/// The master id of an existing player with whom the caller could become friends.
std::string PossibleFriend(Call& call, const Arguments& arguments) {
    // The id comes from the player's record, not from the argument, so the lookup has to come
    // before the comparisons below.
    const std::string other = Players::Get(call, arguments.OtherPlayer()).MasterId;
    RequireRule(other != call.Caller.MasterId, CannotAddYourselfAsFriend);
    RequireRule(!Friendships::IsBlocked(call, other), PlayerOnBlockedList);
    RequireRule(Friendships::With(call, other) != Standing::Friends, AlreadyFriends);
    return other;
}

/// A request between the two already has its place on both lists.
void RequireRoom(Call& call, const std::string& other, HalvexErrorCode whenOthersListIsFull) {
    // A player whose list is full can therefore still say yes to a request that is already there.
    if (Friendships::With(call, other) != Standing::None) return;
    // The caller's own list is checked first, so when both are full the caller hears of their own
    // limit.
    RequireRule(!Friendships::HasFullList(call, call.Caller.MasterId), FriendLimitReached);
    RequireRule(!Friendships::HasFullList(call, other), whenOthersListIsFull);
}

// The expected standing keeps a repeated call from working twice: accepting moves RequestReceived
// to Friends, and a second accept finds Friends and is refused with NotFound.
Result ChangeStanding(Call& call, const Arguments& arguments, Standing from, Standing to) {
    Require(Friendships::With(call, arguments.OtherPlayer()) == from, BackendErrorCode::NotFound,
            from == Standing::Friends ? "That player is not a friend." : "There is no such friend request.");
    Friendships::Set(call, arguments.OtherPlayer(), to);
    return {};
}

}  // namespace

Result SendFriendRequest(Call& call, const Arguments& arguments) {
    const std::string other = PossibleFriend(call, arguments);
    const Standing standing = Friendships::With(call, other);
    // Friends is ruled out already, so past this line the standing is None, which becomes
    // RequestSent, or RequestReceived, which becomes Friends.
    RequireRule(standing != Standing::RequestSent, AlreadySentFriendRequest);
    RequireRoom(call, other, FriendLimitReachedOnAdd);
    // Two players who ask each other have both said yes.
    Friendships::Set(call, other, standing == Standing::RequestReceived ? Standing::Friends : Standing::RequestSent);
    return {};
}

Result AcceptFriendRequest(Call& call, const Arguments& arguments) {
    return ChangeStanding(call, arguments, Standing::RequestReceived, Standing::Friends);
}

Result RejectFriendRequest(Call& call, const Arguments& arguments) {
    return ChangeStanding(call, arguments, Standing::RequestReceived, Standing::None);
}

Result RetractFriendRequest(Call& call, const Arguments& arguments) {
    return ChangeStanding(call, arguments, Standing::RequestSent, Standing::None);
}

Result RemoveFriend(Call& call, const Arguments& arguments) {
    // This throws when the two are not friends, so a removal is kept only for a friendship that
    // really ended.
    ChangeStanding(call, arguments, Standing::Friends, Standing::None);
    // The remover's game tells the other so.
    Friendships::KeepRemoval(call, arguments.OtherPlayer());
    return {};
}

Result BlockPlayer(Call& call, const Arguments& arguments) {
    const std::string other = Players::Get(call, arguments.OtherPlayer()).MasterId;
    Require(other != call.Caller.MasterId, BackendErrorCode::InvalidParams, "Players cannot block themselves.");
    // Blocking asks for no particular standing beforehand. A false answer is reported as the
    // player being on the blocked list.
    RequireRule(Friendships::Block(call, other), PlayerOnBlockedList);
    return {};
}

// A referral makes friends once, or an old link would undo every later removal.
Result AddTwoFriendsOnReferral(Call& call, const Arguments& arguments) {
    const std::string referrer = PossibleFriend(call, arguments);
    // One statement both tests and sets the mark, so a second call matches no row and gets
    // NotAllowed. Here the caller is the one who was referred.
    const bool referred =
        call.Db.Run("UPDATE referrals SET befriended = 1 WHERE referrer = ? AND referred = ? AND NOT befriended",
                    {referrer, call.Caller.MasterId});
    Require(referred, BackendErrorCode::NotAllowed, "There is no open invite from that player.");
    // When a list is full this throws after the mark was set, but the transaction around the
    // function is not committed, so the invite stays open for another try.
    RequireRoom(call, referrer, FriendLimitReachedAfterReferral);
    Friendships::Set(call, referrer, Standing::Friends);
    return {};
}

// The roles are the reverse of those in `AddTwoFriendsOnReferral`: here the caller is the
// referrer, and the argument names the player who was referred.
Result ClaimReferalReward(Call& call, const Arguments& arguments) {
    const std::string referred = arguments["referedPlayerID"];
    const auto referral = call.Db.First("SELECT rewarded FROM referrals WHERE referrer = ? AND referred = ?",
                                        {call.Caller.MasterId, referred});
    Require(referral.has_value(), BackendErrorCode::NotAllowed, "That player did not come by your invite.");
    // With `rewarded` at 0 the claim goes on and sets it to 1, so the next claim for the same
    // player stops here.
    RequireRule(referral->Number() == 0, FriendReferalRewardAlreadyClaimed);

    call.Db.Run("UPDATE referrals SET rewarded = 1 WHERE referrer = ? AND referred = ?",
                {call.Caller.MasterId, referred});
    Inventory::Pay(call, CurrencyType::HC, SharedGameConsts::FRIEND_REFERAL_AWARD_AMOUNT);
    return {.HardCurrencyAwarded = SharedGameConsts::FRIEND_REFERAL_AWARD_AMOUNT};
}

}  // namespace Halvex::Server::CloudFunctions
