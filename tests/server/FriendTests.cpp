#include "server/ServerTest.h"
#include "shared/api/ReferralApi.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;

class ServerFriends : public ServerTest {
protected:
    Api::Invite BobOpensAnnsInvite() {
        return Bob.Call(Api::OpenInvite{Ann.Call(Api::CreateInvite{"email", {{"player_id", Ann.MasterId}}}).Url});
    }
};

TEST_F(ServerFriends, ARequestIsAnsweredByItsReceiverAndRetractedByItsSender) {
    const struct {
        RemotePlayer& Actor;
        std::string Function;
        std::string Outcome;
        /// Bob's tag on Ann's list afterwards; "none" when he is not on it.
        std::string Tag;
    } steps[] = {
        {Bob, "AcceptFriendRequest", "NotFound", "none"},
        {Ann, "SendFriendRequest", "ok", " pending"},
        {Ann, "SendFriendRequest", "AlreadySentFriendRequest", " pending"},
        {Ann, "AcceptFriendRequest", "NotFound", " pending"},
        {Bob, "RetractFriendRequest", "NotFound", " pending"},
        {Bob, "RemoveFriend", "NotFound", " pending"},
        {Ann, "RetractFriendRequest", "ok", "none"},
        {Bob, "SendFriendRequest", "ok", " unconfirmed"},
        {Bob, "RejectFriendRequest", "NotFound", " unconfirmed"},
        {Ann, "RejectFriendRequest", "ok", "none"},
        {Bob, "SendFriendRequest", "ok", " unconfirmed"},
        {Ann, "AcceptFriendRequest", "ok", ""},
        {Bob, "SendFriendRequest", "AlreadyFriends", ""},
        {Bob, "RemoveFriend", "ok", "none"},
        {Bob, "SendFriendRequest", "ok", " unconfirmed"},
        {Ann, "SendFriendRequest", "ok", ""},
    };
    for (const auto& [actor, function, outcome, tag] : steps) {
        const std::string& other = &actor == &Ann ? Bob.MasterId : Ann.MasterId;
        ASSERT_EQ(Outcome(actor.TryOn(function, other)), outcome) << function;
        ASSERT_EQ(FriendListOf(Ann), tag == "none" ? std::vector<std::string>() : std::vector{Bob.MasterId + tag});
        ASSERT_EQ(FriendListOf(Bob).size(), FriendListOf(Ann).size());
    }
}

TEST_F(ServerFriends, ARequestNeedsAnotherRealPlayer) {
    EXPECT_EQ(Outcome(Ann.TryOn("SendFriendRequest", Ann.MasterId)), "CannotAddYourselfAsFriend");
    for (const std::string& id : {Bob.TitleId, std::string("' OR '1'='1"), std::string()}) {
        EXPECT_EQ(Outcome(Ann.TryOn("SendFriendRequest", id)), "AccountNotFound");
        EXPECT_EQ(Outcome(Ann.TryOn("BlockPlayer", id)), "AccountNotFound");
        EXPECT_EQ(Ann.RefusalOf(Api::ReportPlayer{id, "rude"}), AccountNotFound);
    }
    EXPECT_EQ(Ann.RefusalOf(Api::ReportPlayer{Bob.MasterId, "rude"}), std::nullopt);
}

TEST_F(ServerFriends, RacingRequestsFillAListToItsLimitAndNoFurther) {
    std::vector<RemotePlayer> fans = NewPlayers(30);
    EXPECT_EQ(Race(30, [&](int i) { return fans[i].TryOn("SendFriendRequest", Ann.MasterId).Success; }), 25);

    EXPECT_EQ(Outcome(Ann.TryOn("SendFriendRequest", Bob.MasterId)), "FriendLimitReached");
    EXPECT_EQ(Outcome(Bob.TryOn("SendFriendRequest", Ann.MasterId)), "FriendLimitReachedOnAdd");
    BobOpensAnnsInvite();
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "FriendLimitReachedAfterReferral");

    const std::string fan = Ann.Call(Api::GetFriends()).Friends.at(0).MasterPlayerId;
    EXPECT_EQ(Outcome(Ann.TryOn("AcceptFriendRequest", fan)), "ok");
    EXPECT_EQ(Outcome(Ann.TryOn("RemoveFriend", fan)), "ok");
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "ok") << "The refusal used up the invite.";
}

TEST_F(ServerFriends, ABlockEndsTheFriendshipAndKeepsANewOneFromStarting) {
    Ann.Befriend(Bob);
    EXPECT_EQ(Outcome(Ann.TryOn("BlockPlayer", Bob.MasterId)), "ok");
    EXPECT_EQ(Outcome(Ann.TryOn("BlockPlayer", Bob.MasterId)), "PlayerOnBlockedList");
    EXPECT_EQ(Outcome(Ann.TryOn("BlockPlayer", Ann.MasterId)), "InvalidParams");
    EXPECT_THAT(FriendListOf(Bob), IsEmpty());

    BobOpensAnnsInvite();
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "PlayerOnBlockedList");
    EXPECT_EQ(Outcome(Bob.TryOn("SendFriendRequest", Ann.MasterId)), "PlayerOnBlockedList");
    EXPECT_EQ(Outcome(Ann.TryOn("SendFriendRequest", Bob.MasterId)), "PlayerOnBlockedList");

    const CombinedInfo info = Ann.Call(Api::GetCombinedInfo{.Info = {.ReadOnlyUserData = true}});
    EXPECT_EQ(info.ReadOnlyUserData.at("blocked-players"), Bob.MasterId);
}

TEST_F(ServerFriends, AReferralOnRecordMakesFriendsOnceAndPaysOnce) {
    const RemotePlayer::Arguments forBob{{"referedPlayerID", Bob.MasterId}};
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "NotAllowed");
    EXPECT_EQ(Outcome(Ann.Try("ClaimReferalReward", forBob)), "NotAllowed");
    EXPECT_EQ(Bob.RefusalOf(Api::CreateInvite{"sms", {{"player_id", Ann.MasterId}}}), NotAllowed);
    EXPECT_EQ(Bob.RefusalOf(Api::OpenInvite{Server.Url() + "/invite/0123"}), NotFound);

    EXPECT_THAT(BobOpensAnnsInvite().Parameters,
                ElementsAre(testing::Pair("$first_match", "true"), testing::Pair("player_id", Ann.MasterId)));
    EXPECT_EQ(Outcome(Ann.TryOn("AddTwoFriendsOnReferral", Bob.MasterId)), "NotAllowed");
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "ok");
    EXPECT_THAT(FriendListOf(Ann), ElementsAre(Bob.MasterId));
    EXPECT_EQ(Ann.Try("ClaimReferalReward", forBob).HardCurrencyAwarded, 5);

    Ann.TryOn("RemoveFriend", Bob.MasterId);
    EXPECT_EQ(BobOpensAnnsInvite().Parameters.at("$first_match"), "false");
    EXPECT_EQ(Outcome(Bob.TryOn("AddTwoFriendsOnReferral", Ann.MasterId)), "NotAllowed");
    EXPECT_EQ(Outcome(Ann.Try("ClaimReferalReward", forBob)), "FriendReferalRewardAlreadyClaimed");
    EXPECT_EQ(BalancesOf(Ann).at("HC"), 5);
}

TEST_F(ServerFriends, NobodyRefersThemselves) {
    Ann.Call(Api::OpenInvite{Ann.Call(Api::CreateInvite{"email", {{"player_id", Ann.MasterId}}}).Url});
    EXPECT_EQ(Outcome(Ann.Try("ClaimReferalReward", {{"referedPlayerID", Ann.MasterId}})), "NotAllowed");
}

TEST_F(ServerFriends, AReferralIdentityIsItsPlayersAndMovesToANewInstallWithItsToken) {
    const ReferralIdentity identity{"gamebackend", Bob.MasterId, "-12345"};
    BobOpensAnnsInvite();
    EXPECT_THAT(Ann.Call(Api::GetReferredUsers()).Users.at(0).Identities, IsEmpty());

    EXPECT_EQ(Ann.RefusalOf(Api::AddReferralIdentity{"phone", identity}), NotAllowed);
    Bob.Call(Api::AddReferralIdentity{"phone", identity});
    EXPECT_EQ(Bob.RefusalOf(Api::AddReferralIdentity{"tablet", identity}), IdentityConflict);
    EXPECT_EQ(Bob.RefusalOf(Api::SwitchReferralUser{"tablet", {"gamebackend", Bob.MasterId, "1"}}), InvalidToken);
    Bob.Call(Api::SwitchReferralUser{"tablet", identity});
    EXPECT_EQ(Bob.RefusalOf(Api::AddReferralIdentity{"tablet", identity}), std::nullopt);

    EXPECT_EQ(Ann.Call(Api::GetReferredUsers()).Users.at(0).Identities.at("gamebackend"), Bob.MasterId);
    EXPECT_EQ(Bob.Call(Api::GetReferrers()).Users.size(), 1u);
    EXPECT_THAT(Ann.Call(Api::GetReferrers()).Users, IsEmpty());
}

}  // namespace
}  // namespace Halvex
