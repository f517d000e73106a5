/*
 * Runs two games as separate processes, Ann's and Bob's, on one test server, and has them
 * befriend, chat, share a clan, report and block. Player adds steps to a process that wait for
 * what the network brings, and SocialJourney owns the server, the data folders and both players.
 * The tests act on one side and then look at the other for the effect. Before a count is checked,
 * earlier messages are cleared or waited for, so that the number is exact.
 */
#include <thread>

#include <gmock/gmock.h>

#include "support/PlaytestProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

namespace Halvex {
namespace {

using testing::IsSupersetOf;

constexpr char FriendList[] = "FriendsListViewModel";
constexpr char FriendChat[] = "FriendChatViewModel";
constexpr char ClanChat[] = "ClanChatViewModel";

/// Somebody with a game of their own, online, in a process of its own.
class Player : public PlaytestProcess {
public:
    Player(const TemporaryFolder& folder, const TestServer& server)
        : PlaytestProcess(folder.Path(), {"--online", "--server", server.Url()}) {
        SetFrameRate(20);
    }

    std::string ID() { return State().MasterPlayerID; }

    // For controls that appear only after an answer from the server. A plain Tap() is used where
    // the control must be there already.
    void TapWhenThere(std::string_view name, std::string_view screen = {}) {
        EXPECT_TRUE(Await([&] { return CanTap(name, screen); })) << name;
        Tap(name, screen);
    }

    void Enter(std::string_view field, std::string_view text) {
        TapWhenThere(field);
        Type(text);
    }

    void Say(std::string_view text) {
        Enter("Message", text);
        Tap("Send");
        EXPECT_TRUE(Sees(text));
    }

    // Looks for the text as a part of any shown text, on the given screen or on all. A failure
    // lists the texts of all screens, so one that turned up in the wrong place can be spotted.
    testing::AssertionResult Sees(std::string_view text, std::string_view screen = {}) {
        const auto holdsIt = [text](const std::string& shown) { return shown.find(text) != shown.npos; };
        if (Await([&] { return std::ranges::any_of(Texts(screen), holdsIt); })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(Texts());
    }

    /// A game stands still between commands, and a signal that it has yet to send with it.
    bool HearsFrom(Player& other, std::string_view text) {
        // Runs a frame of the other game at every check, so that both sides advance while this one
        // waits.
        return Await([&] {
            other.RunFrames();
            return Shows(text);
        });
    }

    /// Closes the message that is to come.
    void Acknowledge(std::string_view text) {
        EXPECT_TRUE(Sees(text, "GenericPopup"));
        Tap("OK");
    }

    /// The number on the social tab's badge, if it shows.
    std::string Unseen() {
        // The tab bar is part of no screen, so its badge is told from others of the same name by
        // the empty screen.
        const auto isOnTabBar = [](const UiItem& item) { return item.Name == "BadgeText" && item.Screen.empty(); };
        // Kept in a variable because `badge` points into it until the text has been copied out.
        const std::vector<UiItem> items = Ui();
        const auto badge = std::ranges::find_if(items, isOnTabBar);
        return badge == items.end() ? "" : badge->Text;
    }

    // Expects the social tab to be open. The server's answer comes as a message, which the caller
    // has to acknowledge.
    void SendRequestTo(const std::string& id) {
        Tap("InviteFriends");
        Tap("AddByID");
        Enter("PlayerID", id);
        Tap("Submit");
    }

    void ChooseInProfile(std::string_view entry) {
        Tap("More", "ProfileViewModel");
        Tap(entry, "ProfileViewModel");
    }
};

class SocialJourney : public testing::Test {
protected:
    SocialJourney() {
        // Launches both games at the same time. The jthread joins at the end of the constructor,
        // so both are up before a test begins. An exception that left the thread would end the
        // whole test program, hence the EXPECT_NO_THROW.
        const std::jthread meanwhile([this] { EXPECT_NO_THROW(Ann->Launch()); });
        Bob->Launch();
    }

    // Leaves both players on the social tab as friends, with nothing unseen. Its ASSERTs end only
    // this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void MakeFriends() {
        Ann->Tap("SocialTab");
        Ann->SendRequestTo(Bob->ID());
        Ann->Acknowledge("Your friend request is on its way.");
        Ann->Tap("Close");

        ASSERT_TRUE(Bob->Sees("sent you a friend request"));
        EXPECT_EQ(Bob->Unseen(), "1");
        Bob->Tap("SocialTab");
        Bob->Tap("Accept");
        ASSERT_TRUE(Bob->Sees("0/1 Online"));
        EXPECT_EQ(Bob->Unseen(), "");

        // Bob's game has to keep running for his acceptance to go out, so merely waiting on Ann's
        // side might not be enough.
        ASSERT_TRUE(Ann->HearsFrom(*Bob, "accepted your friend request"));
        ASSERT_TRUE(Ann->Sees("0/1 Online"));
    }

    // Declared before the players, so the server and the folders are built first and outlive both
    // processes.
    TestServer Server;
    TemporaryFolder AnnsFolder;
    TemporaryFolder BobsFolder;
    // Optional, so that a test can end a process and start another on the same folder.
    std::optional<Player> Ann{std::in_place, AnnsFolder, Server};
    std::optional<Player> Bob{std::in_place, BobsFolder, Server};
};

TEST_F(SocialJourney, FriendsChatBothWaysAndFindWhatTheyMissedAfterARelaunch) {
    ASSERT_NO_FATAL_FAILURE(MakeFriends());
    Ann->Tap("Friend");
    Bob->Tap("Friend");
    ASSERT_TRUE(Ann->Sees("No messages yet."));
    ASSERT_TRUE(Bob->Sees("No messages yet."));

    // The roles swap after each text: Ann says the first and third, Bob the second and fourth.
    Player *speaker = &*Ann, *listener = &*Bob;
    for (const char* text : {"Hello, żółw!", "Привет 👋", "こんにちは、世界", "안녕 🎉💪"}) {
        speaker->Say(text);
        ASSERT_TRUE(listener->Sees(text, FriendChat));
        std::swap(speaker, listener);
    }

    // What arrives in an open chat counts as unseen until the chat is opened again.
    Bob->Tap("Back");
    // Clears the two texts that reached Bob in the open chat. They would otherwise add to the two
    // sent below and make 4 of the expected 2.
    Bob->Tap("Friend");
    Bob.reset();
    Ann->Say("One");
    Ann->Say("Two");
    // The same folder makes this the same player, so the friend and the chat are still there.
    Bob.emplace(BobsFolder, Server).Launch();
    ASSERT_TRUE(Bob->Await([&] { return !Bob->Unseen().empty(); }));
    EXPECT_EQ(Bob->Unseen(), "2");

    Bob->Tap("SocialTab");
    Bob->Tap("Friend");
    ASSERT_TRUE(Bob->Sees("Two", FriendChat));
    // The fourth text was sent before the relaunch and "One" while Bob was away. Both must be in
    // the reloaded chat.
    EXPECT_THAT(Bob->Texts(FriendChat), IsSupersetOf({"안녕 🎉💪", "One"}));
    EXPECT_EQ(Bob->Unseen(), "");
}

TEST_F(SocialJourney, AClanIsCreatedFoundJoinedChattedInAndLeft) {
    Ann->Tap("SocialTab");
    Ann->Tap("ClansTab");
    ASSERT_TRUE(Ann->Sees("No clans"));
    Ann->Tap("CreateClan");
    // A no-break space and an ideographic space: a name that isn't empty, yet shows nothing, and
    // must be refused as if it were.
    Ann->Enter("ClanName", "\u00A0\u3000");
    Ann->Tap("Create");
    ASSERT_TRUE(Ann->Sees("Clan title required!"));
    // Looks like markup and a format placeholder. Bob must later see it unchanged, character for
    // character.
    Ann->Enter("ClanName", "<b>Owls {0}");
    Ann->Enter("ClanDescription", "Мы бегаем 🦉");
    Ann->Tap("Badge");
    Ann->Tap("OK");
    Ann->Tap("Create");
    Ann->TapWhenThere("Clan");
    // Creating a clan doesn't open its chat: Ann joins her own clan from the list, as Bob does
    // later.
    Ann->Tap("Join");
    ASSERT_TRUE(Ann->Sees("🎉", ClanChat));

    Bob->Tap("SocialTab");
    Bob->Tap("ClansTab");
    // Ann is the one member of at most 25. The same count returns once Bob has left.
    ASSERT_TRUE(Bob->Sees("1/25"));
    EXPECT_THAT(Bob->Texts(), IsSupersetOf({"<b>Owls {0}", "Мы бегаем 🦉"}));
    Bob->Tap("Clan");
    Bob->Tap("Join");
    ASSERT_TRUE(Bob->Sees("💪", ClanChat));
    ASSERT_TRUE(Ann->Sees("💪", ClanChat));

    Bob->Say("Hoot");
    ASSERT_TRUE(Ann->Sees("Hoot", ClanChat));
    Ann->Say("ようこそ");
    ASSERT_TRUE(Bob->Sees("ようこそ", ClanChat));

    Bob->Tap("More");
    Bob->Tap("Leave");
    EXPECT_TRUE(Bob->Sees("1/25"));
    EXPECT_TRUE(Ann->Sees("👋", ClanChat));
}

TEST_F(SocialJourney, AFriendIsReportedRemovedAndAtLastBlocked) {
    ASSERT_NO_FATAL_FAILURE(MakeFriends());
    Bob->Tap("Friend");
    Bob->Say("Boo");
    Bob->Tap("Back");
    // Waits until the message has been counted, or the empty badge checked after the removal would
    // prove nothing.
    ASSERT_TRUE(Ann->Await([&] { return Ann->Unseen() == "1"; }));

    Ann->Tap("Avatar", FriendList);
    EXPECT_TRUE(Ann->Sees(Bob->ID()));
    Ann->ChooseInProfile("Report");
    Ann->Tap("Reason");
    Ann->Tap("Option2");
    Ann->Enter("Comment", "Rude");
    Ann->Tap("Report", "ReportViewModel");
    Ann->Acknowledge("Thank you.");

    // The profile is still open under the report's messages, so it isn't opened again.
    Ann->ChooseInProfile("Remove");
    Ann->Tap("Yes");
    Ann->Acknowledge("Friend Removed");
    EXPECT_TRUE(Ann->Sees("0/0 Online"));
    EXPECT_EQ(Ann->Unseen(), "") << "There is no chat left in which to read it";
    ASSERT_TRUE(Bob->HearsFrom(*Ann, "0/0 Online"));

    // A removed friend may ask again. The pending request puts Bob back in Ann's list, from where
    // she can block him.
    Bob->SendRequestTo(Ann->ID());
    Bob->Acknowledge("Your friend request is on its way.");
    ASSERT_TRUE(Ann->Await([&] { return Ann->CanTap("Accept"); }));
    Ann->Tap("Avatar", FriendList);
    Ann->ChooseInProfile("Block");
    Ann->Tap("Yes");
    Ann->Acknowledge("now blocked, can no longer reach you.");
    EXPECT_TRUE(Ann->Sees("No friends yet."));
    // The block has taken the pending request along, so the badge has nothing left to count.
    EXPECT_EQ(Ann->Unseen(), "");

    Ann->SendRequestTo(Bob->ID());
    Ann->Acknowledge("You cannot add a blocked player.");
}

}  // namespace
}  // namespace Halvex
