/*
 * Runs the client's friend lists against a test server, with remote players acting on the other
 * side. The tests cover requests in both directions, refusals made locally, overlapping and
 * failing refreshes, and the reward for inviting someone. Callbacks are turned into strings by
 * Outcome or counted, so a missing or repeated answer shows up.
 */
#include "core/Service.h"
#include "online/account/ProfileService.h"
#include "shared/api/ReferralApi.h"
#include "social/SocialTest.h"
#include "social/friends/PlayerFriend.h"
#include "social/messaging/SeenService.h"
#include "social/referrals/ReferralManager.h"

namespace Halvex {
namespace {

class FriendListTest : public SocialTest {
protected:
    // Takes any friend action with the same signature as RemoveFriend, so one helper serves
    // accepting, rejecting, sending, retracting and removing.
    std::string Do(decltype(&ClientPlayerFriends::RemoveFriend) action, const std::string& id) {
        return Outcome([&](auto onSuccess, auto onFailure) { (LocalFriends().*action)(id, onSuccess, onFailure); });
    }

    void Refresh(bool checkReferrals = false) {
        Outcome([&](auto onSuccess, auto) { LocalFriends().Refresh(checkReferrals, onSuccess); });
    }

    static ReferralManager& Referrals() { return Service<ProfileService>::Get()->ReferalManager(); }
};

TEST_F(FriendListTest, RequestsMoveThroughTheListsOnlyWhenTheBackendAgrees) {
    RemotePlayer asked(Server.Url()), turnedDown(Server.Url());
    Launch();
    const ClientPlayerFriends& friends = LocalFriends();
    Other.SendFriendRequest(OurID());
    turnedDown.SendFriendRequest(OurID());
    // Both invites must have reached the client before they are answered, and the counts below
    // start from these two.
    ASSERT_TRUE(Await([] { return Service<SeenService>::Get()->UnseenFriendInvites() == 2; }));

    EXPECT_EQ(Do(&ClientPlayerFriends::AcceptFriendInvite, Other.MasterId), Success);
    EXPECT_TRUE((*friends.Friends().Find(Other.MasterId))->PlayerFriend()->OnlineNow());
    EXPECT_EQ(Service<SeenService>::Get()->UnseenFriendInvites(), 1);
    // This player never sent a request, so there is nothing to accept.
    EXPECT_NE(Do(&ClientPlayerFriends::AcceptFriendInvite, asked.MasterId), Success);
    EXPECT_EQ(Do(&ClientPlayerFriends::SendFriendRequest, Other.MasterId), "hc-AlreadyFriends");
    EXPECT_EQ(Do(&ClientPlayerFriends::SendFriendRequest, OurID()), "hc-CannotAddYourselfAsFriend");

    EXPECT_EQ(Do(&ClientPlayerFriends::RejectFriendRequest, turnedDown.MasterId), Success);
    EXPECT_EQ(Do(&ClientPlayerFriends::SendFriendRequest, asked.MasterId), Success);
    Refresh();
    // Other is the one friend, the rejected invite is gone, and the request to the asked player is
    // still pending.
    EXPECT_EQ(std::tuple(friends.TotalFriends(), friends.UnconfirmedFriendCount(), friends.PendingFriendCount()),
              std::tuple(1, 0, 1));

    EXPECT_EQ(Do(&ClientPlayerFriends::RetractFriendInvite, asked.MasterId), Success);
    EXPECT_EQ(Do(&ClientPlayerFriends::RemoveFriend, Other.MasterId), Success);
    EXPECT_FALSE(friends.HasFriends() || friends.HasPendingFriends());
}

TEST_F(FriendListTest, ABlockedPlayerOrAFullListIsRefusedWithoutAskingTheBackend) {
    RemotePlayer self = Self();
    self.Run("BlockPlayer", {{"friendBackendId", Other.MasterId}});
    // Each round makes a new player, so these are 24 separate invites.
    for (int i = 0; i < 24; ++i) RemotePlayer(Server.Url()).SendFriendRequest(self.MasterId);
    Launch();
    EXPECT_EQ(Do(&ClientPlayerFriends::SendFriendRequest, Other.MasterId), "hc-PlayerOnBlockedList");

    // With 24 invites received and one request sent, the list is full without a single confirmed
    // friend.
    self.SendFriendRequest(RemotePlayer(Server.Url()).MasterId);
    Refresh();
    // Adding oneself would be refused anyway, but the full list is reported first.
    EXPECT_EQ(Do(&ClientPlayerFriends::SendFriendRequest, OurID()), "hc-FriendLimitReached");
    // The client logs its requests, so the missing line shows that both refusals were made
    // locally.
    EXPECT_FALSE(Logged.Has("CloudRequest: SendFriendRequest"));
}

TEST_F(FriendListTest, OverlappingRefreshesAnswerEveryCallerOnceAndUndoNoChange) {
    LaunchAsFriends();
    int answers = 0;
    // Three refreshes are started without waiting, and the friend is removed while they may still
    // be under way. An answer that still holds the friend must not bring him back.
    for (int i = 0; i < 3; ++i) LocalFriends().Refresh(i == 0, {this, [&] { ++answers; }});
    EXPECT_EQ(Do(&ClientPlayerFriends::RemoveFriend, Other.MasterId), Success);
    ASSERT_TRUE(Await([&] { return answers > 0; }));
    EXPECT_FALSE(LocalFriends().HasFriends());
    // One more full refresh gives late or repeated answers time to arrive, so the count must be
    // exactly three.
    Refresh();
    EXPECT_EQ(answers, 3);
}

TEST_F(FriendListTest, AFailedProfileBatchKeepsTheListsAndTellsTheCaller) {
    LaunchAsFriends();
    // Launching may have logged a profile batch already, and the wait below must not be met by
    // that one.
    Logged.Clear();
    int failures = 0;
    // The batch is logged just before it is sent.
    const Log::Listener saboteur([this](const Log::Line& line) {
        if (line.Text.find("GetEntityProfilesRequest") != std::string::npos) Server.Freeze();
    });
    LocalFriends().Refresh(false, {this, [] { ADD_FAILURE(); }}, {this, [&] { ++failures; }});
    // The server is frozen by now, so the batch hangs without an answer. Killing the server then
    // turns the wait into a failure.
    ASSERT_TRUE(AwaitLog("GetEntityProfilesRequest"));
    Server.Kill();
    ASSERT_TRUE(Await([&] { return failures == 1; }));
    EXPECT_EQ(LocalFriends().TotalFriends(), 1);
}

TEST_F(FriendListTest, AnInviteLinkMakesTwoPlayersFriendsAndPaysTheInviterOnce) {
    Launch();
    Referrals().GenerateInviteLink(ReferralManager::InviteType::email, false);
    ASSERT_TRUE(Await([&] { return ShowsScreen("GenericPopup"); }));
    const std::string inviterID = OurID();

    // The invited player is the same game on another device.
    const std::filesystem::path inviterFolder = Options.DataFolder;
    const TemporaryFolder otherDevice;
    // Making the link also put it on the clipboard, from where it is handed to the next launch.
    Options.InviteLink = Device::Get().Clipboard();
    // The data folder decides which player the game starts as, so an empty one gives a new player.
    Options.DataFolder = otherDevice.Path();
    Relaunch();
    ASSERT_TRUE(Await([&] { return LocalFriends().Friends().contains(inviterID); }));
    const std::string invitedID = OurID();

    // Without clearing the link and restoring the folder, the next launch would not be the
    // inviter's ordinary start.
    Options.InviteLink.clear();
    Options.DataFolder = inviterFolder;
    Relaunch();
    ASSERT_TRUE(LocalFriends().Friends().contains(invitedID));
    const SharedProfile invited = *LocalFriends().Friends().Find(invitedID);
    int paid = 0;
    // Fits the claim to Outcome, whose success callback takes no amount, and adds up what was paid
    // on the way.
    const auto claim = [&](Action<> onSuccess, auto onFailure) {
        Referrals().ClaimReferalReward(invited,
                                       {this,
                                        [&paid, onSuccess](int amount) {
                                            paid += amount;
                                            onSuccess();
                                        }},
                                       onFailure);
    };
    // The reward has not been marked as claimable yet, so the claim fails.
    EXPECT_EQ(Outcome(claim), "hc-Unknown");
    invited->SetReferalRewardClaimable();
    EXPECT_EQ(Outcome(claim), Success);
    // Marking it again locally lets the claim be tried a second time, and it must be refused as
    // already claimed.
    invited->SetReferalRewardClaimable();
    EXPECT_EQ(Outcome(claim), "hc-FriendReferalRewardAlreadyClaimed");
    // A second payment would have made this 10.
    EXPECT_EQ(paid, 5);
}

}  // namespace
}  // namespace Halvex
