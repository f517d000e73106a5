/*
 * Plays a game and a second player against one test server, and checks how messages are counted,
 * shown and dropped. A message reaches the game by two ways here: Other.Say sends it through the
 * server, while ProcessMessage hands a RealtimeMessage straight to the handler, which lets a test
 * choose its moment and timetoken. SentByOther joins the two, giving a copy of a message that the
 * server also holds. The unseen number depends on the order of launch, seen mark, counting and
 * delivery, so the steps within a test can't be swapped freely.
 */
#include "base/DateTime.h"
#include "core/Service.h"
#include "social/SocialTest.h"
#include "social/friends/PlayerFriend.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"

namespace Halvex {
namespace {

class MessagingTest : public SocialTest {
protected:
    static MessagingService& Realtime() { return *Service<MessagingService>::Get(); }
    static SeenService& Seen() { return *Service<SeenService>::Get(); }
    std::string Chat() const { return Other.ChannelWith(OurID()); }

    /// A chat message of the other player's, as it comes live.
    RealtimeMessage Live(const std::string& chat, std::string_view text, int64_t timetoken) const {
        using namespace SharedMessagingUtils;
        return {chat, timetoken,
                Json::Object({{MessageTypeKey, TypeText(MessageType::ChatTextMessage)},
                              {PlayerIDKey, Other.TitleId},
                              {MessageKey, EncodeMessage(text)}})};
    }
    // The copy carries the timetoken that Say returned, so it matches the message sent instead of
    // being a second one.
    RealtimeMessage SentByOther(const std::string& chat, std::string_view text) {
        return Live(chat, text, Other.Say(chat, text));
    }

    /// Asks for the unseen counts, and lets `meanwhile` happen before they come.
    void CountWhile(const std::function<void()>& meanwhile) {
        // An answer logged earlier would otherwise end the wait below at once.
        Logged.Clear();
        Seen().CalculateChatUnreadCounts();
        meanwhile();
        ASSERT_TRUE(AwaitLog("CountMessages answer"));
    }
};

TEST_F(MessagingTest, OnlyTheFriendsMessagesAreUnseenAndTheCountIsRightAfterARelaunch) {
    LaunchAsFriends();
    const std::string chat = Chat();
    Realtime().MessageSender().PublishChatMessage(chat, ClientPlayerInfo::TitlePlayerID(), "  привет 👋 ");
    Other.Say(chat, "hello");
    // Both messages must be in the history before the count is read, or a 1 would not show that
    // our own was left out.
    ASSERT_TRUE(Await([&] { return Realtime().FindChannel(chat)->History().size() == 2; }));
    EXPECT_THAT(Other.ChatTexts(chat), testing::Contains("привет 👋"));
    EXPECT_EQ(Seen().UnreadSocial(), 1);

    Seen().SeenFriendChat(chat);
    EXPECT_EQ(Seen().UnreadSocial(), 0);
    // Only what comes after the seen mark counts: of the four messages then in the chat, the two
    // sent while the game is closed.
    Quit();
    Other.Say(chat, "are you there?");
    Other.Say(chat, "no?");
    Launch();
    ASSERT_TRUE(Await([] { return Seen().UnreadSocial() > 0; }));
    EXPECT_EQ(Seen().UnreadSocial(), 2);
}

// The counts and the live messages come by different ways, and either may overtake the other.
TEST_F(MessagingTest, TheCountsAgreeWithWhatCameWhileTheyWereOnTheirWay) {
    LaunchAsFriends();
    const std::string chat = Chat();
    Seen().SeenFriendChat(chat);
    Quit();
    const RealtimeMessage counted = SentByOther(chat, "are you there?");
    Launch();
    ASSERT_TRUE(Await([] { return Seen().UnreadSocial() > 0; }));
    // It comes live after the counts that took it in, as one that is sent while they are being made may.
    Realtime().MessageHandler().ProcessMessage(counted);
    EXPECT_EQ(Seen().UnreadSocial(), 1) << "Counted again";

    // One that the service stamps after counting comes live before the counts.
    const int64_t afterCounting = (DateTime::SystemNow() + std::chrono::hours(1)).SinceUnixEpoch().count();
    // The stamp lies an hour ahead and this message never went through the server, so the answer
    // can't include it, and it must be added to the one counted before: 1 + 1 = 2.
    CountWhile([&] { Realtime().MessageHandler().ProcessMessage(Live(chat, "hello", afterCounting)); });
    EXPECT_EQ(Seen().UnreadSocial(), 2) << "One that came before the counts but was sent after them is lost";

    CountWhile([&] { Seen().SeenFriendChat(chat); });
    EXPECT_EQ(Seen().UnreadSocial(), 0) << "What the player has read since they were asked for is back";
}

TEST_F(MessagingTest, DamagedAndRepeatedPayloadsHaveNoEffect) {
    LaunchAsFriends();
    int shown = 0;
    Realtime().MessageHandler().OnReceivedChatMessage.Subscribe(this, [&] { ++shown; });
    int64_t timetoken = 0;
    for (const char* text :
         {"null", "7", "[]", R"(["a"])", "[1, 2]", R"(["a", "b"])", R"(["a", "99"])", "{}", R"({"messagetype": "1"})",
          R"({"messagetype": "x", "playerid": "a"})", R"({"messagetype": [], "playerid": {}})"}) {
        // Each payload gets a timetoken of its own, so none can be dropped as a repeat instead of
        // for its shape.
        Realtime().MessageHandler().ProcessMessage({Chat(), ++timetoken, Json::Parse(text)});
        Realtime().SignalHandler().ProcessSignal({"player-" + OurID(), ++timetoken, Json::Parse(text)});
    }
    EXPECT_EQ(shown, 0);

    const RealtimeMessage notUtf8{Chat(), ++timetoken,
                                  Json::Object({{"messagetype", 1}, {"playerid", Other.TitleId}, {"msg", "/w=="}})};
    Realtime().MessageHandler().ProcessMessage(notUtf8);
    // The same channel and timetoken again, so `shown` goes up by one for the pair.
    Realtime().MessageHandler().ProcessMessage(notUtf8);
    RunSeconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Shows("\uFFFD"));

    Realtime().PresenceHandler().ProcessPresence({Chat(), Other.MasterId, 0});
    EXPECT_FALSE((*LocalFriends().Friends().Find(Other.MasterId))->PlayerFriend()->OnlineNow());
}

TEST_F(MessagingTest, WithoutAClientEverythingIsLoggedAndFails) {
    Options.Online = false;
    Launch();
    bool failed = false;
    Realtime().MessageSender().PublishChatMessage("channel", "id", "hello");
    Realtime().MessageSender().NotifyPlayerOfFriendInvite("id");
    Realtime().GetChannelHistory("channel", {}, {this, [&] { failed = true; }});
    Seen().CalculateChatUnreadCounts();
    EXPECT_TRUE(failed);
    // One line for each of the four calls; only the history request was given a callback to tell
    // of its failure.
    EXPECT_EQ(Logged.Count("as there is no realtime client"), 4);
}

}  // namespace
}  // namespace Halvex
