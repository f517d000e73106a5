#include <future>

#include "server/ServerTest.h"
#include "shared/api/RoomApi.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using namespace SharedMessagingUtils;

class ServerRealtime : public ServerTest {
protected:
    ServerRealtime() {
        Ann.Befriend(Bob);
        Start = Ann.Call(Api::Poll()).Cursor;
    }

    /// What was sent since the test began, without waiting for more.
    Api::Delivery NewsFor(RemotePlayer& player, std::vector<std::string> channels) {
        return player.Call(Api::Poll{std::move(channels), Start, 0});
    }

    std::future<Api::Delivery> BobPollsInTheBackground(const std::string& ticket) {
        return std::async(std::launch::async, [this, ticket] {
            return ApiClient(Server.Url(), ticket).Call(Api::Poll{{Chat}, Start});
        });
    }

    static Json Message(const Json& type, const std::string& sender, const std::string& text = "hi") {
        return Json::Object({{"messagetype", type}, {"playerid", sender}, {"msg", EncodeMessage(text)}});
    }

    const std::string Chat = Ann.ChannelWith(Bob.MasterId);
    const std::string BobsOwn = GetPersonalChannelID(Bob.MasterId);
    int64_t Start = 0;
};

TEST_F(ServerRealtime, AWaitingPollGetsTheNextMessageAndANewPollDismissesAnOldOne) {
    const RemotePlayer bobElsewhere(Server.Url(), Bob.DeviceId);
    std::array polls{BobPollsInTheBackground(Bob.Ticket), BobPollsInTheBackground(bobElsewhere.Ticket)};
    size_t dismissed = 0;
    for (const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         polls[dismissed].wait_for(std::chrono::milliseconds(5)) != std::future_status::ready; dismissed ^= 1) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < given) << "Neither poll made way for the other";
    }
    const Api::Delivery replaced = polls[dismissed].get();
    EXPECT_THAT(replaced.Messages, IsEmpty());
    EXPECT_GT(replaced.PauseSeconds, 0) << "Or two games of one player would take each other's place on and on";

    const int64_t timetoken = Ann.Say(Chat, "こんにちは 🎉");
    const Api::Delivery delivery = polls[dismissed ^ 1].get();
    ASSERT_EQ(delivery.Messages.size(), 1u);
    EXPECT_EQ(delivery.Messages[0].Payload, Message("1", Ann.TitleId, "こんにちは 🎉"));
    EXPECT_EQ(delivery.Messages[0].Timetoken, timetoken);
    EXPECT_THAT(Bob.Call(Api::Poll{{Chat}, delivery.Cursor, 0}).Messages, IsEmpty());
}

TEST_F(ServerRealtime, ABacklogOnSeveralChannelsArrivesWholeAndInOrder) {
    std::vector<int64_t> sent;
    for (int i = 0; i < 130; ++i) sent.push_back(Bob.Say(i % 10 == 0 ? BobsOwn : Chat, std::to_string(i)));
    EXPECT_EQ(std::ranges::adjacent_find(sent, std::greater_equal()), sent.end());

    std::vector<int64_t> received;
    for (auto news = NewsFor(Bob, {Chat, BobsOwn, Chat}); !news.Messages.empty();
         news = Bob.Call(Api::Poll{{Chat, BobsOwn}, news.Cursor, 0})) {
        for (const RealtimeMessage& message : news.Messages) received.push_back(message.Timetoken);
    }
    EXPECT_EQ(received, sent);

    const std::vector<RealtimeMessage> latest = Ann.Call(Api::GetHistory{Chat, 2}).Messages;
    EXPECT_THAT((std::vector{latest.at(0).Timetoken, latest.at(1).Timetoken}), ElementsAre(sent[128], sent[129]));
    EXPECT_EQ(Ann.Call(Api::CountMessages{{{Chat, sent[125]}}}).Counts.at(Chat), 4);
    const int64_t mine = Ann.Say(Chat, "and mine");
    const Api::MessageCounts counts = Ann.Call(Api::CountMessages{{{Chat, sent[125]}}});
    EXPECT_EQ(counts.Counts.at(Chat), 4) << "Nobody missed what they wrote";
    EXPECT_EQ(counts.Cursor, mine);
    EXPECT_EQ(Bob.Call(Api::CountMessages{{{Chat, sent[125]}}}).Counts.at(Chat), 1);
}

TEST_F(ServerRealtime, SignalsAreDeliveredButNeitherListedNorCounted) {
    Ann.Signal(Bob.MasterId, SignalType::RemovedFriend);
    const RealtimeMessage signal = NewsFor(Bob, {BobsOwn}).Messages.at(0);
    EXPECT_TRUE(signal.IsSignal);
    EXPECT_EQ(signal.Payload, Json::Array({Ann.TitleId, "4"}));
    EXPECT_THAT(Bob.Call(Api::GetHistory{BobsOwn}).Messages, IsEmpty());
    EXPECT_EQ(Bob.Call(Api::CountMessages{{{BobsOwn, 0}}}).Counts.at(BobsOwn), 0);
}

TEST_F(ServerRealtime, AChannelIsClosedToOutsiders) {
    RemotePlayer eve = NewPlayer();
    const std::string clan = Bob.CreateClan("Runners");
    eve.JoinClan(clan);
    eve.Run("LeaveClan", {{"clanID", clan}});
    eve.SendFriendRequest(Bob.MasterId);
    eve.Befriend(Ann);
    Ann.Say(Chat, "a secret");

    for (const std::string& channel : {Chat, BobsOwn, GetClanChannelID(clan), eve.ChannelWith(Bob.MasterId),
                                       std::string("clanchat-"), std::string("friend-"), std::string("lobby")}) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(eve.RefusalOf(Api::Publish{channel, Message("1", eve.TitleId)}), NotAllowed);
        EXPECT_EQ(eve.RefusalOf(Api::GetHistory{channel}), NotAllowed);
        EXPECT_THAT(eve.Call(Api::CountMessages{{{channel, 0}}}).Counts, IsEmpty());
        EXPECT_THAT(NewsFor(eve, {channel}).Messages, IsEmpty());
        EXPECT_THAT(NewsFor(eve, {channel}).Refused, ElementsAre(channel));
    }

    // Nor is an outsider's poll held there, to be woken by every message that the friends write.
    auto waiting = std::async(std::launch::async, [&, now = eve.Call(Api::Poll()).Cursor] {
        return eve.Call(Api::Poll{{Chat, GetPersonalChannelID(eve.MasterId)}, now});
    });
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_THAT(waiting.get().Refused, ElementsAre(Chat));
}

TEST_F(ServerRealtime, NothingIsSentInAnothersNameOrInTheServers) {
    const std::pair<Json, BackendErrorCode> messages[] = {
        {Message("1", Bob.TitleId), NotAllowed},
        {Message("3", Ann.TitleId), NotAllowed},
        {Message("04", Ann.TitleId), NotAllowed},
        {Message(5, Ann.TitleId), InvalidParams},
        {Message("1", Ann.TitleId, std::string(199, 'x') + "🎉"), InvalidParams},
        {Json("text"), InvalidParams},
    };
    for (const auto& [message, refusal] : messages) {
        EXPECT_EQ(Ann.RefusalOf(Api::Publish{Chat, message}), refusal) << message.Compact();
    }
    const Json nested = Json::Object({{"a", Json::Array()}});
    EXPECT_EQ(Ann.RefusalOf(Api::Publish{Chat, Message("1", Ann.TitleId), nested}), InvalidParams);
    EXPECT_EQ(Ann.RefusalOf(Api::SendSignal{BobsOwn, {Bob.TitleId, "2"}}), NotAllowed);
    EXPECT_EQ(Ann.RefusalOf(Api::SendSignal{BobsOwn, {Ann.TitleId}}), InvalidParams);
    EXPECT_EQ(Ann.RefusalOf(Api::SendSignal{Chat, {Ann.TitleId, "2"}}), NotAllowed);
    EXPECT_THAT(NewsFor(Bob, {Chat, BobsOwn}).Messages, IsEmpty());

    const Json twoSenders = Json::Object({{"messagetype", "1"}, {"playerid", Ann.TitleId}, {"playerid", Bob.TitleId}});
    Ann.Call(Api::Publish{Chat, twoSenders});
    EXPECT_THAT(NewsFor(Bob, {Chat}).Messages.at(0).Payload.Compact(), testing::Not(testing::HasSubstr(Bob.TitleId)));
}

TEST_F(ServerRealtime, ABlockedPlayerReachesNobodyWhoBlockedThem) {
    const std::string clan = Ann.CreateClan("Runners");
    const std::string clanChat = GetClanChannelID(clan);
    Bob.JoinClan(clan);
    Bob.TryOn("BlockPlayer", Ann.MasterId);
    Start = Bob.Call(Api::Poll()).Cursor;

    EXPECT_EQ(Ann.RefusalOf(Api::Publish{Chat, Message("1", Ann.TitleId)}), NotAllowed);
    EXPECT_EQ(Ann.RefusalOf(Api::SendSignal{BobsOwn, {Ann.TitleId, "2"}}), NotAllowed);
    Ann.Say(clanChat, "hello?");

    EXPECT_THAT(Ann.ChatTexts(clanChat), ElementsAre("hello?"));
    EXPECT_THAT(Bob.ChatTexts(clanChat), IsEmpty());
    EXPECT_THAT(NewsFor(Bob, {clanChat}).Messages, IsEmpty());
    EXPECT_EQ(Bob.Call(Api::CountMessages{{{clanChat, Start}}}).Counts.at(clanChat), 0);
}

TEST_F(ServerRealtime, TwoPlayersMeetInARoomAndAThirdFindsItFull) {
    EXPECT_EQ(Ann.RefusalOf(Api::JoinRandomRoom()), NoOpenRoom);
    const Api::Room room = Ann.Call(Api::CreateRoom{2});
    EXPECT_EQ(room.PlayerCount, 1);
    EXPECT_EQ(Bob.Call(Api::JoinRandomRoom()).Id, room.Id);
    EXPECT_EQ(Ann.Call(Api::GetRoom()).PlayerCount, 2);
    EXPECT_EQ(NewPlayer().RefusalOf(Api::JoinRandomRoom()), NoOpenRoom);

    Bob.Call(Api::LeaveRoom());
    EXPECT_EQ(Ann.Call(Api::GetRoom()).PlayerCount, 1);
    EXPECT_EQ(Bob.Call(Api::GetRoom()).PlayerCount, 0);
}

TEST_F(ServerRealtime, NobodySignalsARequestOrAFriendshipThatIsNotOnRecord) {
    RemotePlayer stranger(Server.Url());
    const auto refusalOf = [&](SignalType type) {
        return stranger.RefusalOf(Api::SendSignal{BobsOwn, {stranger.TitleId, SharedMessagingUtils::TypeText(type)}});
    };
    EXPECT_EQ(refusalOf(SignalType::FriendInvite), NotAllowed);
    EXPECT_EQ(refusalOf(SignalType::RemovedFriend), NotAllowed);
    EXPECT_EQ(refusalOf(SignalType::Unknown), NotAllowed);
    stranger.SendFriendRequest(Bob.MasterId);
    EXPECT_EQ(refusalOf(SignalType::FriendInviteAccepted), NotAllowed);
    EXPECT_EQ(refusalOf(SignalType::ReferredFriendAccepted), NotAllowed);
    EXPECT_EQ(refusalOf(SignalType::RemovedFriend), NotAllowed);
    EXPECT_EQ(refusalOf(SignalType::Unknown), NotAllowed);
    EXPECT_EQ(Ann.RefusalOf(Api::SendSignal{BobsOwn, {Ann.TitleId, TypeText(SignalType::Unknown)}}), NotAllowed)
        << "The game sends no such signal, not even to a friend";
    EXPECT_THAT(NewsFor(Bob, {BobsOwn}).Messages, testing::SizeIs(1)) << "The stranger's one request";
}

TEST_F(ServerRealtime, AFriendWhoSignalsOverAndOverCrowdsOutNobodyElsesNews) {
    RemotePlayer carl = NewPlayer();
    Bob.SendFriendRequest(carl.MasterId);
    carl.AcceptFriendRequest(Bob.MasterId);
    constexpr SignalType repeated[] = {SignalType::FriendInvite, SignalType::FriendInviteAccepted,
                                       SignalType::ReferredFriendAccepted, SignalType::RemovedFriend};
    for (int i = 0; i < 2000; ++i) Ann.Signal(Bob.MasterId, repeated[i % std::size(repeated)]);

    std::vector<std::string> news;
    for (auto delivery = NewsFor(Bob, {BobsOwn}); !delivery.Messages.empty();
         delivery = Bob.Call(Api::Poll{{BobsOwn}, delivery.Cursor, 0})) {
        for (const RealtimeMessage& signal : delivery.Messages) news.push_back(signal.Payload.Compact());
    }
    EXPECT_THAT(news, testing::Contains(Json::Array({carl.TitleId, "1"}).Compact()));
    EXPECT_LE(news.size(), 1 + std::size(repeated)) << "Each of Ann's kinds of news once, the latest of them";

    // What the player has read is not what a friend may not tell again.
    const int64_t read = Bob.Call(Api::Poll()).Cursor;
    Ann.Signal(Bob.MasterId, SignalType::FriendInvite);
    EXPECT_THAT(Bob.Call(Api::Poll{{BobsOwn}, read, 0}).Messages,
                ElementsAre(testing::Field(&RealtimeMessage::Payload, Json::Array({Ann.TitleId, "2"}))));
}

TEST_F(ServerRealtime, ARemovalIsAnnouncedOnceAndByTheRemoverAlone) {
    Ann.TryOn("RemoveFriend", Bob.MasterId);
    const Api::SendSignal announcement{BobsOwn, {Ann.TitleId, TypeText(SignalType::RemovedFriend)}};
    EXPECT_EQ(Bob.RefusalOf(Api::SendSignal{GetPersonalChannelID(Ann.MasterId), {Bob.TitleId, "4"}}), NotAllowed);
    Ann.Call(announcement);
    EXPECT_EQ(Ann.RefusalOf(announcement), NotAllowed);
    EXPECT_THAT(NewsFor(Bob, {BobsOwn}).Messages, testing::SizeIs(1));
}

}  // namespace
}  // namespace Halvex
