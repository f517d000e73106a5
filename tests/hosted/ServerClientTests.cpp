/*
 * Runs real clients against a local server and checks what reaches the caller: the order of
 * answers, errors when the connection goes, realtime events, invite links and rooms. Answers and
 * events arrive while Await() polls the launched games, so a test sends, awaits a condition and
 * then looks at what its callbacks collected. The tests of pauses also count lines in the captured
 * log, since a pause shows only as a poll that is not yet sent, and measure it in frames of play.
 */
#include "client/RemotePlayer.h"
#include "hosted/HostedSettings.h"
#include "hosted/HostedTest.h"
#include "hosted/StrangeServer.h"
#include "hosted/connectivity/ConnectivityChecker.h"
#include "hosted/realtime/RealtimeClient.h"
#include "hosted/referrals/ReferralClient.h"
#include "hosted/rooms/RoomClient.h"
#include "shared/api/BackendApi.h"
#include "support/PollingCrowd.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST_F(HostedTest, RequestsAreAnsweredOnceEachInTheOrderSentAndInTheSessionBeforeThem) {
    BackendClient& backend = Launch(Server.Url()).Backend();
    std::vector<std::string> answers;
    const auto rename = [&](const std::string& name) {
        backend.Send(Api::SetTitleDisplayName{name},
                     {this, [&](const Api::TitleDisplayName& answer) { answers.push_back(answer.DisplayName); }},
                     {this, [&](const BackendError& error) { answers.push_back(EnumName(error.Code)); }});
    };
    rename("Early");
    // Nothing waits for the login: the renames behind it succeed only because requests are handled
    // in order.
    backend.Send(Api::LoginWithDevice{SecureRandomHex(32), true});
    auto caller = std::make_unique<Owner>();
    backend.Send(Api::GetTitleData{}, {caller.get(), [&] { answers.emplace_back("to a caller who is gone"); }});
    // With its owner gone, the callback must not run, or an extra entry would stand between
    // "NotLoggedIn" and "First".
    caller.reset();
    for (const char* name : {"First", "Second", "Third"}) rename(name);

    ASSERT_TRUE(Await([&] { return answers.size() == 4; }));
    EXPECT_THAT(answers, ElementsAre("NotLoggedIn", "First", "Second", "Third"));
    EXPECT_TRUE(backend.IsLoggedIn());
}

TEST_F(HostedTest, WithoutAServerOrWithOneThatDiesARequestFailsAsAConnectionError) {
    HostedServices& online = Launch(Server.Url());
    LogIn(online);
    Server.Freeze();
    std::optional<BackendError> died;
    std::optional<BackendError> neverThere;
    online.Backend().Send(Api::GetTitleData{}, {}, Into(died));
    Launch("").Backend().Send(Api::GetTitleData{}, {}, Into(neverThere));
    // Awaiting the second failure also polls the first game, which gives its request time to be
    // under way when the server is killed.
    ASSERT_TRUE(Await([&] { return neverThere.has_value(); }));
    Server.Kill();

    ASSERT_TRUE(Await([&] { return died.has_value(); }));
    EXPECT_EQ(died->Code, BackendErrorCode::ConnectionError);
    EXPECT_EQ(neverThere->Code, BackendErrorCode::ConnectionError);
    EXPECT_TRUE(online.Backend().IsLoggedIn());
}

TEST_F(HostedTest, TheCheckerTimesOutOnASilentServerAndKeepsCheckingUntilItIsBack) {
    const auto checker = Launch(Server.Url()).CreateConnectivityChecker({10, 0.1f, 0.5f});
    bool timedOut = false;
    checker->OnTimedOut.Subscribe(this, [&] { timedOut = true; });
    Server.Freeze();
    checker->Start();
    ASSERT_TRUE(Await([&] { return timedOut; }));
    EXPECT_EQ(checker->Status(), ConnectivityStatus::NoDNSConnection);

    Server.Thaw();
    // Start() is not called again, so the recovery comes from the checker's own repeated checks.
    EXPECT_TRUE(Await([&] { return checker->Status() == ConnectivityStatus::Connected; }));
}

/// A player with a friend, and the player's game, which logs in on their device and logs its realtime traffic.
class FriendsTest : public HostedTest {
protected:
    FriendsTest() {
        Self.Befriend(Other);
        Game.Backend().Send(Api::LoginWithDevice{Self.DeviceId}, Into(Login));
    }

    /// Puts each event that the game's client hears into `Events`.
    std::unique_ptr<RealtimeClient> Listen() {
        const HostedSettings& keys = Game.Settings();
        auto realtime =
            Game.CreateRealtimeClient({keys.RealtimeSubscribeKey, keys.RealtimePublishKey, Self.MasterId, "Traffic"});
        realtime->SetListener({this, [this](const RealtimeEvent& event) { Events.push_back(event.Type); }});
        return realtime;
    }

    // Initialisation follows this order, after the base's Server: Chat needs both players, and
    // Game has to exist before the constructor body logs in through it.
    RemotePlayer Self{Server.Url()};
    RemotePlayer Other{Server.Url()};
    const std::string Chat = Self.ChannelWith(Other.MasterId);
    HostedServices& Game = Launch(Server.Url());
    std::optional<Api::Login> Login;
    std::vector<RealtimeEvent::Kind> Events;
};

TEST_F(FriendsTest, ASubscriptionMissesNothingAcrossANewChannelAndAServerRestartAndLogsNoKey) {
    const auto realtime = Listen();
    const auto heard = [&](size_t count) { return Await([&] { return Events.size() >= count; }); };

    realtime->Subscribe({SharedMessagingUtils::GetPersonalChannelID(Self.MasterId)}, true);
    ASSERT_TRUE(heard(1));
    realtime->Subscribe({Chat}, true);
    // The message goes out without a wait, so it can fall between the old poll and the one with
    // the new channel.
    Other.Say(Chat, "one");
    ASSERT_TRUE(heard(2));
    Server.Restart();
    Other.Say(Chat, "two");
    // Sent last, the signal marks the point by which both messages must have arrived.
    Other.Signal(Self.MasterId, SignalType::FriendInviteAccepted);
    ASSERT_TRUE(Await([&] { return Events.back() == RealtimeEvent::Kind::Signal; }));

    EXPECT_EQ(std::ranges::count(Events, RealtimeEvent::Kind::Message), 2);
    // Shows that traffic really is logged, so that the missing keys below mean something.
    EXPECT_TRUE(Logged.Has(SharedMessagingUtils::EncodeMessage("two")));
    const HostedSettings& keys = Game.Settings();
    for (const std::string& secret : {keys.RealtimeSubscribeKey, keys.RealtimePublishKey, Login->Ticket})
        EXPECT_FALSE(Logged.Has(secret)) << secret;
}

TEST_F(FriendsTest, ASubscriptionThatAFullServerAnswersAtOncePausesAndMissesNothing) {
    // More than one server holds: the last of them are answered at once, and so will the game be.
    PollingCrowd crowd(Server.Url(), 3100);
    ASSERT_THAT(crowd.AnsweredAtOnce(), Not(IsEmpty()));
    const auto realtime = Listen();
    realtime->Subscribe({Chat}, true);
    // Answers with a pause of 0 are taken off: three answers of which two carry 0 give 1.
    const auto pauses = [&] { return Logged.Count(R"("pauseSeconds")") - Logged.Count(R"("pauseSeconds":0)"); };
    ASSERT_TRUE(Await([&] { return pauses() > 0; }));

    const int polls = Logged.Count("Poll request");
    Other.Say(Chat, "Are you there?");
    int frames = 0;
    // The condition is checked once per frame of 1/60 s, so it turns true on check 181, after 180
    // frames or 3 seconds of play.
    ASSERT_TRUE(Await([&] { return ++frames > 3 * 60; }));
    EXPECT_EQ(Logged.Count("Poll request"), polls) << "The game polled again at once.";
    ASSERT_TRUE(Await([&] { return Events.back() == RealtimeEvent::Kind::Message; }));
    EXPECT_THAT(Events, ElementsAre(RealtimeEvent::Kind::Connected, RealtimeEvent::Kind::Message));
}

/// A server that is not ours answers every poll at once, and asks for whatever pause the test sets.
class PausingServerTest : public HostedTest {
protected:
    /// The seconds of play from the answer to a subscription's first poll to the next poll, in whole frames of 1/60 s;
    /// nothing when there was none in 100 s.
    std::optional<float> SecondsToNextPoll(int pause) {
        Pause = pause;
        Logged.Clear();
        HostedServices& game = Launch(StandIn.Url());
        const auto realtime = game.CreateRealtimeClient({"", "", "me", "Traffic"});
        realtime->Subscribe({"news"}, false);
        // The cursor's answer, then the poll's, and nothing of play between them.
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + 90s; Logged.Count("Poll answer") < 2;) {
            if (steady_clock::now() > deadline) return std::nullopt;
            // Zero seconds of play per poll keep the pause from running down while real time
            // passes on the network. Polling this game alone leaves those of earlier calls
            // standing.
            game.Poll(0);
            std::this_thread::sleep_for(1ms);
        }
        for (int frames = 0; frames <= 100 * 60; game.Poll(1 / 60.0f), ++frames) {
            // The first two requests are the cursor's and the poll's, so the third is the one
            // after the pause. If it shows up at 300 frames, the result is 5 seconds.
            if (Logged.Count("Poll request") > 2) return frames / 60.0f;
        }
        return std::nullopt;
    }

    // Atomic because the server's handler reads it on another thread. It is declared before
    // StandIn, so it outlives the server that uses it.
    std::atomic<int> Pause = 0;
    const StrangeServer StandIn{[this](httplib::Server& server) {
        server.Post("/api/Poll", [this](const auto&, httplib::Response& response) {
            response.set_content(
                fmt::format(R"({{"messages": [], "cursor": 1, "refused": [], "pauseSeconds": {}}})", Pause.load()),
                "application/json");
        });
    }};
};

TEST_F(PausingServerTest, APauseThatTheServerAsksForIsKeptToOneToSixtySeconds) {
    // Zero passes unchanged, as no pause; the other values are held to the range, so -5 becomes 1
    // and 61 becomes 60.
    for (const auto& [asked, kept] : std::initializer_list<std::pair<int, float>>{
             {0, 0}, {5, 5}, {-5, 1}, {std::numeric_limits<int>::min(), 1}, {61, 60}, {2147483647, 60}}) {
        const std::optional<float> seconds = SecondsToNextPoll(asked);
        ASSERT_TRUE(seconds.has_value()) << asked;
        EXPECT_NEAR(*seconds, kept, 1.5 / 60) << asked;
    }
}

TEST_F(HostedTest, AnInviteLinkWaitsForTheLoginAndThenBringsItsParameters) {
    HostedServices& inviter = Launch(Server.Url());
    const std::string inviterId = LogIn(inviter).MasterPlayerId;
    std::optional<std::string> link;
    inviter.Referrals().OnShareLink.Subscribe(Into(link));
    inviter.Referrals().SendInvite("email", {{InviteKeys::PlayerId, inviterId}}, {}, {}, {});
    ASSERT_TRUE(Await([&] { return link.has_value(); }));

    HostedServices& guest = Launch(Server.Url());
    std::optional<ReferralClient::LinkParameters> parameters;
    // The link is opened before there is a listener or a login, so the client has to hold its
    // parameters until both are there.
    guest.Referrals().OpenLink(*link);
    guest.Referrals().SetLinkListener(Into(parameters));
    LogIn(guest);
    ASSERT_TRUE(Await([&] { return parameters.has_value(); }));
    EXPECT_EQ(parameters->at(InviteKeys::PlayerId), inviterId);
}

TEST_F(HostedTest, TwoClientsMeetInARoom) {
    HostedServices& first = Launch(Server.Url());
    HostedServices& second = Launch(Server.Url());
    LogIn(first);
    LogIn(second);
    // No room exists yet, so the first client's search fails and this handler creates one for two
    // players.
    first.Rooms().OnJoinRandomFailed.Subscribe(this, [&] { first.Rooms().CreateRoom(2); });
    first.Rooms().JoinRandomRoom();
    // The second client has no handler for a failed search, so a room must be there before it
    // looks.
    ASSERT_TRUE(Await([&] { return first.Rooms().PlayerCount() == 1; }));

    second.Rooms().JoinRandomRoom();
    EXPECT_TRUE(Await([&] { return first.Rooms().PlayerCount() == 2 && second.Rooms().PlayerCount() == 2; }));
}

}  // namespace
}  // namespace Halvex
