/*
 * Taps through the social screens as a player would, while a second player acts on the same test
 * server, and checks what can be read, tapped or seen in the pixels. What the other player does
 * takes time to arrive, so a test first awaits a sign of it on the screen or in the log, and often
 * runs a second more for the layout to settle before it measures. Widgets are found by name, and
 * by the name of their screen where the same text or control may stand in several. The last part
 * freezes and kills the server in the middle of a request.
 */
#include "engine/device/Window.h"
#include "engine/localization/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetListing.h"
#include "social/SocialTest.h"
#include "social/chat/ClanChatViewModel.h"
#include "social/clans/ClanBadge.h"
#include "social/clans/ClanConfigs.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::IsSupersetOf;

constexpr char FriendChat[] = "FriendChatViewModel";
constexpr char ClanChat[] = "ClanChatViewModel";

class SocialScreenTest : public SocialTest {
protected:
    // Friendship is made before the launch, so the friend is there from the first look at the
    // list.
    void OpenFriendList() {
        LaunchAsFriends();
        Tap("SocialTab");
    }

    [[nodiscard]] bool AwaitInChat(const std::string& text) {
        return Await([&] { return std::ranges::count(Texts(FriendChat), text) > 0; });
    }

    void FriendSays(std::string_view text) { Other.Say(Other.ChannelWith(OurID()), text); }

    // Returns a copy, which keeps the place the text had at that moment for comparing later. A
    // missing text throws, so no caller measures an item that isn't there.
    UiItem InChat(std::string_view text) {
        const std::vector<UiItem> items = Ui();
        const auto isIt = [text](const UiItem& item) { return item.Screen == FriendChat && item.Text == text; };
        const auto found = std::ranges::find_if(items, isIt);
        return found == items.end() ? throw std::runtime_error(fmt::format("No \"{}\" in the chat", text)) : *found;
    }

    /// The ids of the badges in sight in the clan chat: the clan's own above it, and those in its lines.
    static std::vector<std::string> ClanChatBadges() {
        std::vector<std::string> ids;
        for (const ClanBadge* badge : Service<UIService>::Get()->Canvas()->Object().GetAllInChildren<ClanBadge>()) {
            // Badges also stand on other screens under the same canvas; only those with the clan
            // chat above them in the tree count.
            if (!badge->Object().GetInParents<ClanChatViewModel>()) continue;
            ids.push_back(badge->ClanBadgeConfig() ? badge->ClanBadgeConfig()->BadgeID : "none");
        }
        return ids;
    }

    /// How far right, in window pixels, the ink of a text reaches within the field; -1 where none shows. Its caret and
    /// its placeholder are of lighter colours.
    static int InkReach(const UiItem& field) {
        const Bitmap shot = Renderer::Get().Screenshot();
        int reach = -1;
        for (int y = static_cast<int>(field.Rect.y); y < static_cast<int>(field.Rect.y + field.Rect.w); ++y) {
            for (int x = static_cast<int>(field.Rect.x); x < static_cast<int>(field.Rect.x + field.Rect.z); ++x) {
                const Pixel pixel = shot.At(x, y);
                // All three channels must be dark at once, which is what keeps the lighter caret
                // and placeholder from counting as ink.
                if (pixel.R < 80 && pixel.G < 90 && pixel.B < 130) reach = std::max(reach, x);
            }
        }
        return reach;
    }

    /// How many boxes stand in a text in place of characters that no font has. Each is a frame around the
    /// character's number: a right side as tall as a letter, and a top and a bottom with nothing
    /// drawn above and below.
    static int BoxesIn(const UiItem& text) {
        // Tries each column as the right side of a box, then each top edge and each bottom edge
        // below it. The limits keep every read inside the picture: rows run from 1 to the height
        // less 2, as the row above a top edge and the one below a bottom edge are read too, and
        // columns start six in, as an edge is looked for to the left of the side.
        const Bitmap shot = Renderer::Get().Screenshot();
        const int left = std::max(0, static_cast<int>(text.Rect.x));
        const int right = std::min(shot.Width() - 1, static_cast<int>(text.Rect.x + text.Rect.z));
        const int top = std::max(1, static_cast<int>(text.Rect.y));
        const int bottom = std::min(shot.Height() - 2, static_cast<int>(text.Rect.y + text.Rect.w));
        const auto dark = [&](int x, int y) { return Brightness(shot.At(x, y)) < 200; };
        const auto all = [](int from, int to, auto holds) {
            for (int i = from; i <= to; ++i) {
                if (!holds(i)) return false;
            }
            return true;
        };
        constexpr int Width = 6, Shortest = 12, Tallest = 30;
        int boxes = 0;
        for (int x = left + Width; x <= right; ++x) {
            // A side may fall between two columns of pixels.
            const auto side = [&](int y) { return dark(x, y) || dark(x - 1, y); };
            // A row that is dark for the six columns left of the side, with the row next to it, on
            // the outside, blank over the same stretch.
            const auto edge = [&](int y, int outside) {
                return all(x - Width, x - 1, [&](int i) { return dark(i, y) && !dark(i, outside); });
            };
            bool found = false;
            for (int y0 = top; y0 + Shortest <= bottom && !found; ++y0) {
                if (!edge(y0, y0 - 1)) continue;
                // With a top edge at row 100, bottom edges are looked for in rows 112 to 130, or
                // up to the end of the text if that comes first. The cheap edge test goes before
                // the walk down the whole side.
                for (int y1 = y0 + Shortest; y1 <= std::min(bottom, y0 + Tallest) && !found; ++y1) {
                    found = edge(y1, y1 + 1) && all(y0, y1, side);
                }
            }
            if (found) {
                ++boxes;
                // Together with the loop's own step this moves on by seven, so one side isn't
                // counted twice. After a box at column 50 the next try is 57, whose edges are read
                // from 51 to 56.
                x += Width;
            }
        }
        return boxes;
    }

    static int Brightness(Pixel pixel) { return (pixel.R + pixel.G + pixel.B) / 3; }

    static float Top(const UiItem& item) { return item.Rect.y; }
    // Rows are counted downwards from the top of the window, so the bottom is the larger number.
    static float Bottom(const UiItem& item) { return item.Rect.y + item.Rect.w; }

    /// The number on the social tab's badge, if it shows.
    std::string Unseen() {
        const std::vector<UiItem> items = Ui();
        // Screens may hold badges of the same name; the one on the tab belongs to no screen.
        const auto badge = std::ranges::find_if(
            items, [](const UiItem& item) { return item.Name == "BadgeText" && item.Screen.empty(); });
        return badge == items.end() ? "" : badge->Text;
    }
};

TEST_F(SocialScreenTest, WhatOthersWroteIsShownAsItStandsAndCutBetweenCharacters) {
    // Tags, placeholders and format marks must come out as plain text. The name is cut after 12
    // characters: three of the tag, six of the two placeholders and three Ж, each of which takes
    // two bytes, so a cut by bytes would fall elsewhere.
    const std::string name = "<b>{0}{1}ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";
    const std::string message = "{0} <i>%s</i> {} 🎉🎉🎉🎉🎉🎉";
    OpenFriendList();
    // Longer than our own server would let anyone be called.
    ReadOnlyEntityData renamed;
    renamed.DisplayName = name;
    (*LocalFriends().Friends().Find(Other.MasterId))->RefreshReadOnlyEntityData(renamed);
    Tap("Friend");
    ASSERT_TRUE(Await([&] { return Shows("No messages yet."); }));

    FriendSays(message);
    ASSERT_TRUE(AwaitInChat(message));
    ASSERT_TRUE(Await([&] { return Shows("<b>{0}{1}ЖЖЖ..."); }));
    EXPECT_TRUE(Shows("{0} <i>%s</i> {} 🎉..."));

    Tap("Avatar", FriendChat);
    // The profile shows the name in full, and its title the one that was cut.
    EXPECT_THAT(Texts("ProfileViewModel"), testing::IsSupersetOf({name, "<b>{0}{1}ЖЖЖ...'s profile"s}));
    Tap("More");
    Tap("Remove");
    EXPECT_THAT(Texts(), Contains("Remove " + name + " from your friends?"));
    RunSeconds(1);
    for (const UiItem& item : Ui()) EXPECT_FALSE(item.Overflows) << item.Text;
}

TEST_F(SocialScreenTest, TheFieldAndTheLastMessageStayAboveTheKeyboardUntilTheMessageIsSent) {
    OpenFriendList();
    // Gives "101" to "112", all different and of the same length, so that InChat can tell the last
    // one from the rest.
    for (int i = 1; i <= 12; ++i) FriendSays(std::to_string(100 + i));
    ASSERT_TRUE(AwaitLog("Message Received", 12));
    Tap("Friend");
    ASSERT_TRUE(AwaitInChat("112"));
    RunSeconds(1);
    // Both places are taken with the keyboard down, to be compared once it has gone again.
    const UiItem sendAtRest = *Find("Send");
    const UiItem lastAtRest = InChat("112");

    // Two fifths of the window: at a height of 1000 the keyboard takes 400, and the button must
    // end within 8 pixels of row 600.
    const int keyboardHeight = Window::Get().PixelSize().y * 2 / 5;
    Device::Get().SetKeyboardHeight(keyboardHeight);
    Tap("Message");
    Type("Hi");
    RunSeconds(1);
    const UiItem send = *Find("Send");
    EXPECT_NEAR(Bottom(send), Window::Get().PixelSize().y - keyboardHeight, 8);
    EXPECT_LE(Bottom(InChat("112")), Top(send));

    // A slow finger: the button must not slide away from under it.
    Press(send.Center());
    RunSeconds(0.5);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(Top(*Find("Send")), Top(sendAtRest), 1);
    // Twelve came from the friend; the thirteenth is our own "Hi" coming back from the server.
    ASSERT_TRUE(AwaitLog("Message Received", 13));
    RunSeconds(1);
    // The new message is one line like "112" was, so it must end up where that stood before the
    // keyboard came.
    EXPECT_NEAR(Top(InChat("Hi")), Top(lastAtRest), 1);
}

TEST_F(SocialScreenTest, TheEndOfALineStaysInSightAtTheCaretAtAnyLengthThatTheFieldTakes) {
    OpenFriendList();
    Tap("Friend");
    ASSERT_TRUE(Await([&] { return Shows("No messages yet."); }));
    Tap("Message");
    std::string text;
    while (text.size() < 240) text += "Run, crowd, run! The finish is near. ";
    size_t typed = 0;
    // Past the field's limit of 200, typing changes nothing.
    for (const size_t length : {62, 64, 100, 150, 200, 240}) {
        // Types only what the last round hasn't: after 62 characters the round for 64 adds two.
        // `typed` counts what was sent to the field, not what it took.
        Type(text.substr(typed, length - typed));
        typed = length;
        const UiItem field = *Find("Message");
        // The ink must reach into the last quarter. In a field that starts at 100 and is 400 wide,
        // that is beyond column 400.
        EXPECT_GT(InkReach(field), field.Rect.x + field.Rect.z * 3 / 4) << length;
    }
}

TEST_F(SocialScreenTest, ThaiAndDevanagariShowInTheChatAsLettersAndNotAsBoxes) {
    const std::string thai = "สวัสดีครับ";
    const std::string devanagari = "नमस्ते दोस्तों";
    // Characters that no font has, to show that a box would be found.
    const std::string unassigned = "\u0378\u0379 box";
    OpenFriendList();
    Tap("Friend");
    for (const std::string& text : {thai, devanagari, unassigned}) FriendSays(text);
    ASSERT_TRUE(AwaitInChat(unassigned));
    RunSeconds(1);
    // Comes first because the zeros below mean something only if the search does find a box where
    // there is one.
    EXPECT_GT(BoxesIn(InChat(unassigned)), 0);
    EXPECT_EQ(BoxesIn(InChat(thai)), 0);
    EXPECT_EQ(BoxesIn(InChat(devanagari)), 0);
}

TEST_F(SocialScreenTest, AChatLeftOpenDuringARunCatchesUpAndGoesOn) {
    OpenFriendList();
    Tap("Friend");
    FriendSays("Before");
    ASSERT_TRUE(AwaitInChat("Before"));

    // The chat isn't closed first, so it is still the open one when the player returns to the tab.
    Tap("PlayTab");
    Tap("Play");
    FriendSays("During");
    ASSERT_TRUE(RunUntil([&] { return CanTap("Continue"); }, 90));
    Tap("Continue");
    Tap("SocialTab");
    ASSERT_TRUE(AwaitInChat("During"));
    // "During" could have come with a reload of the history; this one shows that live messages
    // still arrive too.
    FriendSays("After");
    EXPECT_TRUE(AwaitInChat("After"));
}

TEST_F(SocialScreenTest, ALongWordBreaksAtTheNormalSizeAndItsBubbleFitsIt) {
    // 199 characters without a space, one short of what the field takes, so the line can only be
    // broken inside the word.
    const std::string word = std::string(198, 'w') + "!";
    const std::string sentence = "See you at the finish line, and bring the whole crowd!";
    const std::string mix = "Look: " + std::string(120, 'o') + "ps, that was close";
    OpenFriendList();
    Tap("Friend");
    for (const std::string& text : {word, sentence, mix}) FriendSays(text);
    ASSERT_TRUE(AwaitInChat(mix));
    RunSeconds(1);

    const std::vector<ListedWidget> widgets = ListVisibleWidgets();
    for (const std::string& message : {word, sentence, mix}) {
        const auto bubble = std::ranges::find_if(widgets, [&](const ListedWidget& widget) {
            return widget.Object->Name() == "Message" && widget.Text == message;
        });
        ASSERT_NE(bubble, widgets.end()) << message;
        Text& text = *bubble->Object->Get<Text>();
        const float line = SetType::LineHeight * text.Style().Size;
        // Type shrunk to fit would end its last line high above the bottom of its rectangle.
        EXPECT_NEAR(text.EndPoint().y - text.Rectangle().Area().Min.y, line / 2, line / 2) << message;
        EXPECT_FALSE(bubble->Overflows) << message;
    }
}

TEST_F(SocialScreenTest, ADeclinedRequestLeavesTheListAndTheBadgeAtOnce) {
    Other.SendFriendRequest(Self().MasterId);
    Launch();
    ASSERT_TRUE(Await([&] { return Unseen() == "1"; }));
    Tap("SocialTab");
    Tap("Decline");
    ASSERT_TRUE(Await([&] { return Shows("Friend Request rejected"); }));
    Tap("OK");
    ASSERT_TRUE(Await([&] { return !ShowsScreen("GenericPopup"); }));

    // Nothing is awaited from here on: the row and the badge must be gone by the time the popup
    // has closed.
    EXPECT_FALSE(CanTap("Accept"));
    EXPECT_TRUE(Shows(Translate("friends-empty")));
    EXPECT_EQ(Unseen(), "");
}

TEST_F(SocialScreenTest, ARequestWithdrawnBeforeItIsAcceptedIsToldInWords) {
    Other.SendFriendRequest(Self().MasterId);
    Launch();
    Tap("SocialTab");
    ASSERT_TRUE(Await([&] { return CanTap("Accept"); }));
    // Withdrawn only once the button is in sight, so the game accepts a request that the server no
    // longer has.
    Other.Run("RetractFriendRequest", {{"friendBackendId", OurID()}});
    Tap("Accept");

    ASSERT_TRUE(Await([&] { return CanTap("OK", "GenericPopup"); }));
    EXPECT_THAT(Texts("GenericPopup"), IsSupersetOf({"Error"s, Translate("could-not-find-player")}));
}

TEST_F(SocialScreenTest, AClanInviteOffersTheLinksAloneAndAFriendInviteAlsoTheID) {
    Launch();
    Tap("SocialTab");
    Tap("ClanInvite");
    ASSERT_TRUE(Await([&] { return CanTap("Email"); }));
    EXPECT_TRUE(Shows(Translate("clan-invite-title")));
    // The same popup serves both invites, so the control for adding by id must be absent here and
    // present below.
    EXPECT_FALSE(CanTap("AddByID"));

    Tap("Close");
    Tap("InviteFriends");
    ASSERT_TRUE(Await([&] { return CanTap("AddByID"); }));
    Tap("AddByID");
    EXPECT_TRUE(Await([&] { return CanTap("PlayerID"); }));
}

TEST_F(SocialScreenTest, AFoundersClanShowsItsOwnDescriptionAndBadgeAfterARelaunchToo) {
    Launch();
    Tap("SocialTab");
    Tap("ClansTab");
    Tap("CreateClan");
    Tap("ClanName");
    Type("Owls");
    Tap("ClanDescription");
    Type("We run at night");
    Tap("Badge");
    Tap("crown");
    Tap("OK");
    Tap("Create");
    // The 🎉 stands in the chat's first line. Without waiting for it, the badge beside that line
    // might not be there to be counted.
    ASSERT_TRUE(Await([&] { return ShowsScreen(ClanChat) && Shows("🎉"); }));
    EXPECT_THAT(ClanChatBadges(), testing::ElementsAre("crown", "crown"));

    // What was typed is gone from memory after this, so the name, description and badge have to
    // come from what was stored.
    Relaunch();
    Tap("SocialTab");
    Tap("ClansTab");
    ASSERT_TRUE(Await([&] { return ShowsScreen(ClanChat) && Shows("🎉"); }));
    EXPECT_THAT(Texts(ClanChat), testing::IsSupersetOf({"Owls", "We run at night"}));
    EXPECT_THAT(ClanChatBadges(), testing::ElementsAre("crown", "crown")) << "Above the chat, and by its first line";
}

TEST_F(SocialScreenTest, ControlCharactersThatCameWithTypingAreLeftOutOfAClanAndItsChat) {
    Launch();
    Tap("SocialTab");
    Tap("ClansTab");
    Tap("CreateClan");
    Tap("ClanName");
    // U+0085 and U+009B are control characters beyond ASCII, and \x7F is the delete character
    // within it. A filter that looks only below the space would let all three through.
    Type("Ow\u0085ls");
    Tap("ClanDescription");
    Type("We run\x7F at night");
    Tap("Create");
    ASSERT_TRUE(Await([&] { return ShowsScreen(ClanChat) && Shows("🎉"); }));

    Tap("Message");
    Type("Hoo\u009B hoo");
    Tap("Send");
    ASSERT_TRUE(Await([&] { return Shows("Hoo hoo"); }));
    EXPECT_THAT(Texts(ClanChat), testing::IsSupersetOf({"Owls", "We run at night"}));
}

TEST_F(SocialScreenTest, AClanTitleThatShowsNothingIsMissingAndOneThatTurnsTheTextAroundLosesTheTurn) {
    Launch();
    Tap("SocialTab");
    Tap("ClansTab");
    Tap("CreateClan");
    Tap("ClanName");
    // A zero-width space, a Hangul filler and a zero-width no-break space: the title isn't empty,
    // yet nothing of it can be seen.
    Type("\u200B\u3164\uFEFF");
    Tap("ClanDescription");
    Type("We run at night");
    Tap("Create");
    ASSERT_TRUE(Await([&] { return Shows("Clan title required!"); }));
    EXPECT_FALSE(ShowsScreen(ClanChat));

    Tap("ClanName");
    // The refused title is still in the field: one press for each of its three characters, with
    // frames run after each so that the presses are taken one by one.
    for (int i = 0; i < 3; ++i) {
        PressKey("Backspace");
        RunFrames();
    }
    // U+202E turns the text after it around, so "gnp.exe" would read as "exe.png". Without it the
    // letters show in the order they were typed.
    Type("x\u202Egnp.exe");
    Tap("Create");
    ASSERT_TRUE(Await([&] { return ShowsScreen(ClanChat) && Shows("🎉"); }));
    EXPECT_THAT(Texts(ClanChat), Contains("xgnp.exe"));
}

struct Request {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    /// The controls that lead from the friend list to the request; the last one sends it.
    std::vector<const char*> Taps;
};

class DyingServerTest : public SocialScreenTest, public testing::WithParamInterface<Request> {};

TEST_P(DyingServerTest, ShowsAnErrorLeavesNoSpinnerAndLetsTheGamePlayOn) {
    // Each request needs something to act on before the launch: a clan to join, a third player's
    // friend request to accept, and a friend to remove.
    Other.CreateClan("Owls");
    RemotePlayer(Server.Url()).SendFriendRequest(Self().MasterId);
    OpenFriendList();

    const std::vector<const char*>& taps = GetParam().Taps;
    for (const char* const& name : taps) {
        ASSERT_TRUE(Await([&] { return CanTap(name); })) << name;
        // Compares addresses, not texts, which works because `name` refers into the vector itself.
        // The server freezes just before the last tap, so the screens on the way still load but
        // the request itself gets no answer.
        if (&name == &taps.back()) Server.Freeze();
        Tap(name);
    }
    EXPECT_FALSE(CanTap("PlayTab")) << "The spinner keeps the finger from the screen";
    // The frozen server kept the request hanging; its death is what turns the wait into an error.
    Server.Kill();

    ASSERT_TRUE(Await([&] { return CanTap("OK", "GenericPopup"); }));
    EXPECT_THAT(Texts("GenericPopup"), Contains("Error"));
    Tap("OK");
    // Screens opened on the way may still lie on top of the tabs. They are closed one at a time,
    // with a second for each to go.
    for (RunSeconds(1); CanTap("Close"); RunSeconds(1)) Tap("Close");
    Tap("PlayTab");
    Tap("Play");
    EXPECT_TRUE(State().InProgress);
}

INSTANTIATE_TEST_SUITE_P(Social, DyingServerTest,
                         testing::Values(Request{"Accept", {"Accept"}},
                                         Request{"Remove", {"Friend", "Avatar", "More", "Remove", "Yes"}},
                                         Request{"JoinClan", {"ClansTab", "Clan", "Join"}}),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace Halvex
