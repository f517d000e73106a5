#include "client/RemotePlayer.h"
#include "hosted/HostedSettings.h"
#include "hosted/HostedTest.h"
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
    backend.Send(Api::LoginWithDevice{SecureRandomHex(32), true});
    auto caller = std::make_unique<Owner>();
    backend.Send(Api::GetTitleData{}, {caller.get(), [&] { answers.emplace_back("to a caller who is gone"); }});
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
    EXPECT_TRUE(Await([&] { return checker->Status() == ConnectivityStatus::Connected; }));
}

TEST_F(HostedTest, ASubscriptionMissesNothingAcrossANewChannelAndAServerRestartAndLogsNoKey) {
    const std::string device = SecureRandomHex(32);
    RemotePlayer self(Server.Url(), device);
    RemotePlayer other(Server.Url());
    self.Befriend(other);
    const std::string chat = self.ChannelWith(other.MasterId);

    HostedServices& game = Launch(Server.Url());
    std::optional<Api::Login> login;
    game.Backend().Send(Api::LoginWithDevice{device}, Into(login));
    const HostedSettings& keys = game.Settings();
    const auto realtime =
        game.CreateRealtimeClient({keys.RealtimeSubscribeKey, keys.RealtimePublishKey, self.MasterId, "Traffic"});
    std::vector<RealtimeEvent::Kind> events;
    realtime->SetListener({this, [&](const RealtimeEvent& event) { events.push_back(event.Type); }});
    const auto heard = [&](size_t count) { return Await([&] { return events.size() >= count; }); };

    realtime->Subscribe({SharedMessagingUtils::GetPersonalChannelID(self.MasterId)}, true);
    ASSERT_TRUE(heard(1));
    realtime->Subscribe({chat}, true);
    other.Say(chat, "one");
    ASSERT_TRUE(heard(2));
    Server.Restart();
    other.Say(chat, "two");
    other.Signal(self.MasterId, SignalType::FriendInviteAccepted);
    ASSERT_TRUE(Await([&] { return events.back() == RealtimeEvent::Kind::Signal; }));

    EXPECT_EQ(std::ranges::count(events, RealtimeEvent::Kind::Message), 2);
    EXPECT_TRUE(Logged.Has(SharedMessagingUtils::EncodeMessage("two")));
    for (const std::string& secret : {keys.RealtimeSubscribeKey, keys.RealtimePublishKey, login->Ticket})
        EXPECT_FALSE(Logged.Has(secret)) << secret;
}

TEST_F(HostedTest, ASubscriptionThatAFullServerAnswersAtOncePausesAndMissesNothing) {
    const std::string device = SecureRandomHex(32);
    RemotePlayer self(Server.Url(), device);
    RemotePlayer other(Server.Url());
    self.Befriend(other);
    const std::string chat = self.ChannelWith(other.MasterId);
    // More than one server holds: the last of them are answered at once, and so will the game be.
    PollingCrowd crowd(Server.Url(), 3100);
    ASSERT_THAT(crowd.AnsweredAtOnce(), Not(IsEmpty()));

    HostedServices& game = Launch(Server.Url());
    game.Backend().Send(Api::LoginWithDevice{device});
    const HostedSettings& keys = game.Settings();
    const auto realtime =
        game.CreateRealtimeClient({keys.RealtimeSubscribeKey, keys.RealtimePublishKey, self.MasterId, "Traffic"});
    std::vector<RealtimeEvent::Kind> events;
    realtime->SetListener({this, [&](const RealtimeEvent& event) { events.push_back(event.Type); }});
    realtime->Subscribe({chat}, true);
    const auto pauses = [&] { return Logged.Count(R"("pauseSeconds")") - Logged.Count(R"("pauseSeconds":0)"); };
    ASSERT_TRUE(Await([&] { return pauses() > 0; }));

    const int polls = Logged.Count("Poll request");
    other.Say(chat, "Are you there?");
    int frames = 0;
    ASSERT_TRUE(Await([&] { return ++frames > 3 * 60; }));
    EXPECT_EQ(Logged.Count("Poll request"), polls) << "The game polled again at once.";
    ASSERT_TRUE(Await([&] { return events.back() == RealtimeEvent::Kind::Message; }));
    EXPECT_THAT(events, ElementsAre(RealtimeEvent::Kind::Connected, RealtimeEvent::Kind::Message));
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
    first.Rooms().OnJoinRandomFailed.Subscribe(this, [&] { first.Rooms().CreateRoom(2); });
    first.Rooms().JoinRandomRoom();
    ASSERT_TRUE(Await([&] { return first.Rooms().PlayerCount() == 1; }));

    second.Rooms().JoinRandomRoom();
    EXPECT_TRUE(Await([&] { return first.Rooms().PlayerCount() == 2 && second.Rooms().PlayerCount() == 2; }));
}

}  // namespace
}  // namespace Halvex
