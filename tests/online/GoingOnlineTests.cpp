/*
 * Runs the game against a server that can be killed, frozen and restarted, and checks when it goes
 * online, falls back to the offline player and returns. Options, stored files and the server's
 * state are set before a launch, which then acts on them. The tests read the outcome from State()
 * and the services, and use log texts as evidence of the path that led there.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "economy/catalog/EconomyService.h"
#include "economy/inventory/ClientInventory.h"
#include "hosted/backend/BackendClient.h"
#include "online/Hosted.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkLoadingController.h"
#include "online/connectivity/NetworkService.h"
#include "online/multiplayer/MultiplayerService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/RoomApi.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

using GoingOnlineTest = OnlineTest;

// Logged when the whole chain of services has run. Its count tells a full start from a mere return
// to online mode.
constexpr char ChainEnded[] = "Connected to all services complete!";

TEST_F(GoingOnlineTest, AsShippedTheGameStaysOfflineEvenWithAServerInReach) {
    Options.Online = false;
    Launch();
    // The answered call proves that the server is in reach, so what keeps the game offline below
    // is the option and not a missing connection.
    ASSERT_TRUE(AwaitLog("first successful API call"));
    Do("pause");
    Do("resume");
    Service<NetworkService>::Get()->TryEnableOnlineMode();
    RunSeconds(1);

    EXPECT_FALSE(State().Online);
    EXPECT_FALSE(Service<NetworkService>::Get()->HasConnectivity());
    EXPECT_EQ(State().MasterPlayerID, "offlinePlayerMasterID");
}

TEST_F(GoingOnlineTest, AFirstLaunchEndsOnlineAsAPlayerWhoIsSetUp) {
    Launch();
    ASSERT_TRUE(State().Online);
    EXPECT_TRUE(LocalPlayer().ClientReadOnlyPlayerData().Data().InitizedRemotely);
    EXPECT_TRUE(LocalPlayer().HalvexProfile()->IsOurProfile());
    EXPECT_TRUE(LocalPlayer().ClientInventory().OwnsItem("pinata-tier1"));
    EXPECT_TRUE(Logged.Has("Signed in to the referral service"));
    // Logins are made with the device id, so it must not appear in the log.
    EXPECT_FALSE(Logged.Has(Device::Get().Id()));

    const RemotePlayer self = Self();
    EXPECT_EQ(State().MasterPlayerID, self.MasterId);
    // The second launch is offline, so the title id that it reports has to come from what the
    // first launch stored on the device.
    Options.Online = false;
    Relaunch();
    EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), self.TitleId);
}

TEST_F(GoingOnlineTest, WithoutTheServerTheGameStartsOfflineAndItsOwnLoginMakesTheAccountLater) {
    Server.Kill();
    Launch();
    EXPECT_FALSE(State().Online);

    Server.Restart();
    // The test only restarts the server and waits, so the game has to try again by itself. The
    // account is new at this point because the launch could not create one.
    ASSERT_TRUE(Await([&] { return State().Online; }));
    EXPECT_TRUE(Logged.Has("Brand new account"));
    EXPECT_TRUE(LocalPlayer().ClientReadOnlyPlayerData().Data().InitizedRemotely);
    EXPECT_EQ(LocalPlayer().HalvexProfile()->DisplayName(), "Player");
}

TEST_F(GoingOnlineTest, ASilentServerEndsInTheOfflineGame) {
    Server.Freeze();
    Launch();
    EXPECT_FALSE(State().Online);
    // Going offline is not enough here: the log has to show that the time limit of the connection
    // check ended the wait.
    EXPECT_TRUE(Logged.Has("connection check timed out"));
}

TEST_F(GoingOnlineTest, TheDeviceIdInCapitalsLogsInToTheSameAccount) {
    Launch();
    ASSERT_TRUE(State().Online);
    const std::string player = State().MasterPlayerID;
    const std::filesystem::path file = DataFolder.Path() / "device-id";
    // Only the case of the stored id changes between the two launches, so an equal master id shows
    // that case does not select the account.
    ASSERT_TRUE(ReplaceFile(file, ToUpper(ReadFile(file).value())));

    Relaunch();
    ASSERT_TRUE(State().Online);
    EXPECT_EQ(State().MasterPlayerID, player);
}

// A folder where the id belongs is something that cannot be read, even as root.
TEST_F(GoingOnlineTest, ADeviceIdThatCannotBeReadKeepsTheGameOfflineForTheSession) {
    const std::filesystem::path file = DataFolder.Path() / "device-id";
    std::filesystem::create_directories(file);
    Launch();
    // Leaves time for a later attempt to log in, so that the missing API call below means more
    // than a look taken too early.
    RunSeconds(10);

    EXPECT_FALSE(State().Online);
    EXPECT_EQ(State().MasterPlayerID, "offlinePlayerMasterID");
    EXPECT_TRUE(Logged.Has("Staying offline without the device id"));
    EXPECT_FALSE(Logged.Has("first successful API call"));
    // What could not be read must stay in place and not be replaced by a new id.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(GoingOnlineTest, AfterAPauseOrALostConnectionThePlayerOnlyCatchesUp) {
    Launch();
    std::vector<bool> changes;
    // Subscribed after the launch, so the first step online is not recorded. Pause, resume, kill
    // and restart then give false, true, false, true.
    Service<NetworkService>::Get()->OnOnlineModeChanged.Subscribe(this,
                                                                  [&](bool online) { changes.push_back(online); });

    Do("pause");
    EXPECT_FALSE(State().Online);
    Do("resume");
    ASSERT_TRUE(Await([&] { return State().Online; }));

    Server.Kill();
    ASSERT_TRUE(Await([&] { return !State().Online; }));
    Server.Restart();
    ASSERT_TRUE(Await([&] { return State().Online; }));

    EXPECT_THAT(changes, testing::ElementsAre(false, true, false, true));
    // One for each of the two returns, while the full chain ended only once, during the launch.
    EXPECT_EQ(Logged.Count("already logged in user"), 2);
    EXPECT_EQ(Logged.Count(ChainEnded), 1);
}

TEST_F(GoingOnlineTest, ASessionThatEndsIsBegunAgainAsTheSamePlayer) {
    Launch();
    const EntityKey player = Hosted().Backend().Entity();
    Hosted().Backend().ForgetCredentials();
    // Waits for both conditions, because State() can still say online right after the credentials
    // are gone.
    ASSERT_TRUE(Await([&] { return State().Online && Hosted().Backend().IsLoggedIn(); }));
    EXPECT_EQ(Hosted().Backend().Entity(), player);
}

TEST_F(GoingOnlineTest, WithoutConnectivityTheChainRunsToItsEndUnlessAStepThrows) {
    // Replaces the fixture's options as a whole: only the data folder is kept, and the other
    // fields go back to their defaults.
    Options = {{.DataFolder = DataFolder.Path()}};
    Launch();
    std::vector<bool> outcomes;
    const auto runChain = [&] {
        Service<LoadingController>::Get()->NetworkLoadingController().ConnectToRemoteServices(
            {this, [&](bool completed) { outcomes.push_back(completed); }});
        RunSeconds(1);
    };
    runChain();
    // Without this service a step of the chain throws. The second run must still call back, with
    // false, so there is exactly one outcome for each run.
    Service<EconomyService>::Unregister(nullptr, true);
    runChain();
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false));
}

TEST_F(GoingOnlineTest, TheRoomPrototypeMakesARoomAndWaitsThereForAnOpponent) {
    Launch();
    MultiplayerService& multiplayer = *Service<MultiplayerService>::Get();
    multiplayer.FindMatch(1);
    // The room has to be joined before the routine that waits inside it is started.
    ASSERT_TRUE(Await([&] { return !multiplayer.JoiningRoom(); }));
    multiplayer.StartRoutine(multiplayer.InRoomRoutine());
    EXPECT_TRUE(multiplayer.WaitingForOpponent());

    // A second player takes the free place. The answer's limit of 2 means that the room is then
    // full, and the match becomes ready.
    EXPECT_EQ(RemotePlayer(Server.Url()).Call(Api::JoinRandomRoom{}).MaxPlayers, 2);
    EXPECT_TRUE(Await([&] { return multiplayer.MatchReady(); }));
}

}  // namespace
}  // namespace Halvex
