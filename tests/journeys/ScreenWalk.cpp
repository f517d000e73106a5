/*
 * Walks the game through its screens at three window sizes, first offline and then against the
 * test server, and inspects them on the way. Inspect() waits for a screen, lets it settle, runs
 * the checks and adds the screens then in view to _seen. The walks rely on their order, as one
 * starts from where the last has left the game. Options and stored data are set before the launch
 * or relaunch that is to use them. At the end, the view models found under the UIService are
 * compared with _seen, so a screen that no walk visits fails the test.
 */
#include <set>

#include "base/TypeName.h"
#include "economy/daily/DailyRewardsWelcomeBoxViewmodel.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/run/GameController.h"
#include "journeys/ScreenInspection.h"
#include "shared/social/ClanResultDTO.h"
#include "shared/titledata/HalvexTitleData.h"
#include "social/mail/MailPopup.h"
#include "support/EnglishTerms.h"
#include "support/OnlineTest.h"
#include "support/StoredInventory.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

struct WindowCase {
    const char* Name;
    glm::ivec2 Size;
    /// Texts have the least room on the smallest canvas, so the other windows keep to English.
    bool InEveryLanguage = false;
};

// Googletest finds this by its name. PrintToStringParamName() makes the test's name from what it
// prints, so a Name must be unique and hold only letters, digits and underscores.
void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.Name;
}

/// Visits every screen and popup once, as full as it gets, and inspects it there.
class ScreenWalk : public OnlineTest, public testing::WithParamInterface<WindowCase> {
protected:
    static constexpr char WidestName[] = "WWWWWWWWWWW";
    static constexpr int FrameRate = 15;

    // Googletest sets the parameter before it constructs the fixture, so GetParam() works here
    // already, and the size is in place before the test body launches the game.
    ScreenWalk() { Options.WindowSize = GetParam().Size; }

    void Inspect(const std::string& screen, const std::function<void()>& rewrite = {}, bool hasMenuOpen = false) {
        SCOPED_TRACE(screen);
        // Throws instead of expecting, because the taps that follow would go to a screen that
        // isn't there. Googletest reports the exception as a failure and ends the test.
        if (!Await([&] { return ShowsScreen(screen) && !IsBusy(); })) throw std::runtime_error("No " + screen);
        RunSeconds(0.8);
        ExpectScreenToHoldTogether(screen, hasMenuOpen);
        if (GetParam().InEveryLanguage) ExpectTextsToFitInEveryLanguage(screen, rewrite);
        // Records the screens of all items in view, so one that lies behind a popup counts as seen
        // too.
        for (const UiItem& item : Ui()) _seen.insert(item.Screen);
    }

    void Visit(std::string_view control, const std::string& screen) {
        Reach(control);
        Inspect(screen);
    }

    /// For a popup that writes its sentences as it opens, over a screen that stays open.
    void VisitAnew(const std::string& screen, const std::function<void()>& open) {
        // `open` runs once here and, in the window that goes through the languages, again for each
        // of them. It must therefore work from the state that closing the popup leaves.
        open();
        Inspect(screen, [&] {
            Tap("Close", screen);
            // The old popup has to be gone first, or the wait after open() could be satisfied by
            // it, with its sentences still in the previous language.
            EXPECT_TRUE(RunUntil([&] { return !ShowsScreen(screen); }));
            open();
            EXPECT_TRUE(Await([&] { return CanTap("Close", screen) && !IsBusy(); }));
        });
    }

    // The menu drops within its own screen, so the controls under it belong to `screen` and would
    // fail as unreachable without the last argument.
    void DropMenu(std::string_view control, const std::string& screen) {
        Tap(control);
        Inspect(screen, {}, true);
    }

    /// Taps a control that may be waiting for the network.
    void Reach(std::string_view control, std::string_view screen = {}) {
        EXPECT_TRUE(Await([&] { return CanTap(control, screen); })) << control;
        Tap(control, screen);
    }

    void Close(const std::string& screen) {
        Tap("Close", screen);
        EXPECT_TRUE(RunUntil([&] { return !ShowsScreen(screen); })) << screen;
    }

    static UIService& Screens() { return *Service<UIService>::Get(); }
    static bool IsBusy() { return Screens().Wiring()._spinnerHolder->IsActive(); }

    // Changes the built-in title data before the launch, so that the store and events tabs are
    // live from the start.
    void LaunchWithEveryTabLive() {
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        TDMajorFeatures& tabs = titleData.Features.MajorFeatures;
        tabs.Store.State = tabs.Events.State = TDFeatureState::FeatureState::Live;
        BuildInTitleData(std::move(titleData));
        Launch();
    }

    void WalkTheRun() {
        Visit("Play", "InGameViewModel");
        // Ends the run through the controller, so the walk depends neither on playing skill nor on
        // time.
        Service<GameController>::Get()->FailedLevel();
        Inspect("FailedViewModel");
        Tap("Retry");
        Tap("Play");
        Service<GameController>::Get()->LevelComplete();
        Inspect("LevelCompleteViewModel");
        Tap("Continue");
    }

    void WalkThePinatas() {
        Visit("pinata-tier1", "PinataUpgradeOptionViewModel");
        Tap("Upgrade");
        EXPECT_TRUE(RunUntil([&] { return CanTap("Stage"); }));
        Inspect("PinataViewModel");
        // The condition itself taps: as often as it is asked, it hits the stage if it can, until
        // the reward can be claimed. The screen is thus inspected both before the first hit and
        // with its claim button.
        EXPECT_TRUE(RunUntil([&] {
            if (CanTap("Stage")) Tap("Stage");
            return CanTap("Claim");
        }));
        Inspect("PinataViewModel");
        Tap("Claim");
        Close("PinataViewModel");
    }

    void WalkTheOfflinePages() {
        Visit("StoreTab", "StoreViewModel");
        Visit("EventsTab", "EventsViewModel");
        Visit("EquipmentTab", "EquipmentViewModel");
        Visit("SocialTab", "SocialViewModel");
        Visit("SettingsTab", "SettingsViewModel");
        Visit("Language", "LanguagePopupViewModel");
        Close("LanguagePopupViewModel");
        // The third tap on the version brings up the code popup.
        for (int tap = 0; tap < 3; ++tap) Tap("Version");
        Inspect("DebugCodePopup");
        Tap("Code");
        Type(DebugCode());
        Tap("Confirm", "DebugCodePopup");
        Inspect("DebugPanel");
        Close("DebugPanel");
    }

    /// The shared popup, with the longest text of each language.
    void ShowTheLongestMessage() {
        // Used both to open the popup and as `rewrite`, so the longest text is chosen anew once
        // the language has changed. Lengths are in bytes: in UTF-8, a Cyrillic letter counts as
        // two.
        const auto show = [] {
            std::string longest;
            for (const auto& [term, english] : EnglishTerms()) {
                if (Translate(term).size() > longest.size()) longest = Translate(term);
            }
            Screens().ShowErrorPopup(Translate("name-change-success-title"), longest);
        };
        show();
        Inspect("GenericPopup", show);
    }

    // Runs before the relaunch, so that the online game finds everything in place: a friend, a
    // pending request from a stranger, a clan to join and a chat. The names, the clan's
    // description and the friend's message are long, to leave the layouts as little room as
    // possible.
    void FillTheServer() {
        RemotePlayer self = Self(), stranger(Server.Url());
        self.Rename("MMMMMMMMMMM");
        _friend.Rename(WidestName);
        self.Befriend(_friend);
        stranger.SendFriendRequest(self.MasterId);
        _friend.CreateClan(std::string(MaxClanNameLength, 'W'), LongText(MaxClanDescriptionLength));
        _friend.Say(_friend.ChannelWith(self.MasterId), LongText(SharedGameConsts::MAX_TEXT_MESSAGE_LENGTH));
        // Sent last, as WalkTheFriends() waits for this text before it inspects the chat.
        self.Say(self.ChannelWith(_friend.MasterId), "Hi!");
    }

    static std::string LongText(size_t length) {
        std::string text;
        while (text.size() < length) text += "Run with us, we are many! ";
        // The sentence has 26 characters, so a length of 30 takes two of them, 52 in all, cut back
        // to 30. It is plain ASCII, so the cut can't split a character.
        return text.substr(0, length);
    }

    void WalkTheOnlineHome() {
        // Without this wait, the home screen could be inspected before the game is online.
        EXPECT_TRUE(Await([&] { return State().Online; }));
        Inspect("MainMenuViewModel");
        Reach("DailyRewards");
        EXPECT_TRUE(RunUntil([&] { return CanTap("Day1"); }));
        Inspect("DailyRewardsViewModel");
        Close("DailyRewardsViewModel");
        // Opened by code instead of by a tap, and closed the same way.
        OpenScreen<DailyRewardsWelcomeBoxViewmodel>();
        Inspect("DailyRewardsWelcomeBoxViewmodel");
        CloseScreen<DailyRewardsWelcomeBoxViewmodel>();
        VisitAnew("MailPopup", [] { OpenScreen<MailPopup>(); });
        // Opens over the mail list, which stays open below and is therefore closed second.
        Visit("OpenMail", "ViewMailPopup");
        Close("ViewMailPopup");
        Close("MailPopup");
        VisitAnew("ProfileViewModel", [&] { Tap("Avatar"); });
        Close("ProfileViewModel");
    }

    void WalkTheOnlinePages() {
        Visit("SettingsTab", "SettingsViewModel");
        VisitAnew("ChangeNameViewModel", [&] { Tap("ChangeName"); });
        Close("ChangeNameViewModel");
        VisitAnew("DeleteAccountViewModel", [&] { Tap("DeleteAccount"); });
        Close("DeleteAccountViewModel");
    }

    void WalkTheFriends() {
        Visit("SocialTab", "FriendsListViewModel");
        Visit("InviteFriends", "InviteFriendsPopup");
        Visit("AddByID", "AddFriendByIDPopup");
        Close("AddFriendByIDPopup");
        // Closing the popup above may have closed this one as well, so it is looked for first.
        if (ShowsScreen("InviteFriendsPopup")) Close("InviteFriendsPopup");

        Reach("Friend");
        EXPECT_TRUE(Await([&] { return Shows("Hi!"); }));
        Inspect("FriendChatViewModel");
        // Does nothing if the profile is still open, so it can be called whether or not closing an
        // entry's popup has closed the profile too.
        const auto openProfile = [&] {
            if (!ShowsScreen("ProfileViewModel")) Reach("Avatar", "FriendChatViewModel");
        };
        VisitAnew("ProfileViewModel", openProfile);
        // The popups are opened and closed but not confirmed. Blocking or removing the friend for
        // real would leave nobody for the entries that follow.
        for (const auto& [entry, popup] : {std::pair{"Block", "BlockPlayerViewModel"},
                                           {"Remove", "RemoveFriendViewModel"},
                                           {"Report", "ReportViewModel"}}) {
            VisitAnew(popup, [&] {
                openProfile();
                Reach("More");
                Tap(entry);
            });
            Close(popup);
        }
        if (ShowsScreen("ProfileViewModel")) Close("ProfileViewModel");
    }

    void WalkTheClans() {
        Tap("ClansTab");
        EXPECT_TRUE(Await([&] { return CanTap("Clan"); }));
        Inspect("FindClansViewModel");
        Visit("CreateClan", "ClanCreateViewModel");
        Visit("Badge", "ClanBadgeSelectPopup");
        Close("ClanBadgeSelectPopup");
        Close("ClanCreateViewModel");
        Visit("Clan", "ClanViewModel");
        Tap("Join");
        // Joining leads to the clan's chat. Waiting for the event there makes sure that the chat
        // isn't inspected while empty.
        EXPECT_TRUE(Await([&] { return Find("ClanEvent").has_value(); }));
        Inspect("ClanChatViewModel");
        DropMenu("More", "ClanChatViewModel");
    }

    void ExpectToHaveSeenEveryScreen() {
        // These have no text or control of their own.
        _seen.insert({"PinataUpgradeViewModel", "FriendsTabViewModel", "ClansTabViewModel"});
        // Asks for all view models, not just those in view, so a newly added screen fails here by
        // its type name until a walk visits it.
        for (const ViewModel* screen : Screens().Object().GetAllInChildren<ViewModel>(Among::All)) {
            EXPECT_THAT(_seen, testing::Contains(PlainTypeName(typeid(*screen).name())));
        }
    }

private:
    RemotePlayer _friend{Server.Url()};
    std::set<std::string> _seen;
};

TEST_P(ScreenWalk, EveryScreenHoldsTogether) {
    Options.Online = false;
    SetFrameRate(FrameRate);
    // Stored before the launch, so the game starts with these pinatas and WalkThePinatas() has
    // some to open.
    SetPreference(
        "inventory",
        StoredInventory({{"pinata-tier1", 12}, {"pinata-tier2", 1}, {"pinata-tier3", 1}, {"pinata-tier4", 1}}));
    LaunchWithEveryTabLive();
    Inspect("MainMenuViewModel");
    WalkTheRun();
    WalkThePinatas();
    WalkTheOfflinePages();
    ShowTheLongestMessage();

    // Takes effect with the Relaunch() below. The running game stays offline while the server is
    // being filled.
    Options.Online = true;
    FillTheServer();
    Relaunch();
    WalkTheOnlineHome();
    WalkTheOnlinePages();
    WalkTheFriends();
    WalkTheClans();

    ExpectToHaveSeenEveryScreen();
    EXPECT_EQ(Logged.Count("There is no term"), 0);
}

// With the prefix left empty, the tests are named like
// ScreenWalk.EveryScreenHoldsTogether/SmallPhone.
INSTANTIATE_TEST_SUITE_P(, ScreenWalk,
                         testing::Values(WindowCase{"SmallPhone", {360, 640}, true},
                                         WindowCase{"TallPhone", {1080, 2400}}, WindowCase{"Desktop", {1920, 1080}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Halvex
