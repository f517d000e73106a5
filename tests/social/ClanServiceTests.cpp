/*
 * Drives the client's clan service against a test server and compares what the service reports
 * with what the local player then holds. Other owns the clan, and the client joins and leaves it.
 */
#include "core/Service.h"
#include "social/SocialTest.h"
#include "social/clans/ClansService.h"
#include "social/messaging/MessagingService.h"

namespace Halvex {
namespace {

class ClanServiceTest : public SocialTest {
protected:
    static ClansService& Clans() { return *Service<ClansService>::Get(); }

    std::string Join(const std::string& id) {
        return Outcome([&](auto onSuccess, auto onFailure) { Clans().JoinClan(id, onSuccess, onFailure); });
    }

    std::string Leave() {
        return Outcome([](auto onSuccess, auto onFailure) { Clans().LeaveClan(onSuccess, onFailure); });
    }
};

TEST_F(ClanServiceTest, RefusalsAreFailuresAndChangeNothingLocally) {
    const std::string id = Other.CreateClan("Runners");
    Launch();
    EXPECT_NE(Leave(), Success) << "there is no clan to leave";
    EXPECT_NE(Outcome([](auto onSuccess, auto onFailure) {
                  Clans().CreateClan("", "No name", "star", onSuccess, onFailure);
              }),
              Success);

    ASSERT_EQ(Join(id), Success);
    // Starting again drops what was held in memory, so the clan and its chat channel must be
    // restored at launch.
    Relaunch();
    EXPECT_EQ(LocalPlayer().HalvexProfile()->ClanID(), id);
    EXPECT_TRUE(Service<MessagingService>::Get()->FindChannel("clanchat-" + id));

    // This leaves the clan without the client knowing. The client's own attempt is then refused,
    // and it must keep the clan it holds, since a failure changes nothing locally.
    Self().Run("LeaveClan", {{"clanID", id}});
    EXPECT_NE(Leave(), Success);
    EXPECT_TRUE(LocalPlayer().HalvexClan());

    ASSERT_EQ(Join(id), Success);
    EXPECT_EQ(Leave(), Success);
    EXPECT_FALSE(LocalPlayer().HalvexClan() || LocalPlayer().HalvexProfile()->InClan());
}

TEST_F(ClanServiceTest, TheBackendsGroupOperationsReachTheSameClan) {
    const std::string id = Other.CreateClan("Runners");
    Launch();
    EXPECT_EQ(Outcome([&](auto onSuccess, auto onFailure) { Clans().ApplyToClan(id, onSuccess, onFailure); }), Success);
    EXPECT_EQ(Outcome([&](auto onSuccess, auto onFailure) { Clans().AddMemberToClan(id, onSuccess, onFailure); }),
              Success);
    // No callbacks are passed, so the log line is the sign that the answer came. The two members
    // are Other and the player just added.
    Clans().GetClanGroupData(id, {}, {});
    EXPECT_TRUE(AwaitLog("Got clan result, members = 2"));
}

}  // namespace
}  // namespace Halvex
