/*
 * Launches the game with chosen title data and checks the tab menu built from it: which tabs there
 * are, their order, which can open, and how pages turn. The features must be in place before the
 * launch, so most tests go through `LaunchWith` and then work by taps and swipes. Tab buttons are
 * also fetched from the scene where icon positions matter. The last test is about the debug panel
 * and launches by itself.
 */
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/ScrollSnap.h"
#include "engine/widgets/Text.h"
#include "gameplay/run/GameController.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/GameTest.h"
#include "ui/debug/DisplayDebugger.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainMenuTabButton.h"
#include "ui/menu/MainTabMenu.h"

namespace Halvex {
namespace {

using enum TDFeatureState::FeatureState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TabMenuTest : public GameTest {
protected:
    /// Tabs that are not named are absent.
    void LaunchWith(const TDMajorFeatures& features) {
        // Starts from the built-in data, so that everything apart from the major features keeps
        // its usual value.
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        titleData.Features.MajorFeatures = features;
        BuildInTitleData(std::move(titleData));
        Launch();
        RunSeconds(1);
    }

    // The third value decides whether the feature gets a tab at all; the settings test passes
    // false there.
    static TDFeatureState Tab(TDFeatureState::FeatureState state, int order) { return {state, 0, true, order}; }

    std::vector<std::string> TabsFromLeftToRight() {
        std::vector<UiItem> items = Ui();
        // Sorts by position on the screen, so the result is the order a player sees, whatever the
        // order in the scene.
        std::ranges::stable_sort(items, {}, [](const UiItem& item) { return item.Rect.x; });
        std::vector<std::string> names;
        for (const UiItem& item : items) {
            if (item.Name.ends_with("Tab")) names.push_back(item.Name);
        }
        return names;
    }
};

TEST_F(TabMenuTest, TheTitleDataChoosesTheTabsAndTheirOrder) {
    // `Play` and `Equipment` share order 1, and the equipment tab has to come first. `Social` gets
    // no tab although it has a place, because of its state.
    LaunchWith({.Play = Tab(Live, 1),
                .Equipment = Tab(Live, 1),
                .Store = Tab(UnlocksAtLevel, 3),
                .Social = Tab(NotImplimented, 0),
                .Events = Tab(ComingSoon, 0)});

    EXPECT_THAT(TabsFromLeftToRight(), ElementsAre("EventsTab", "EquipmentTab", "PlayTab", "StoreTab"));
    EXPECT_TRUE(Shows("Locked"));
    EXPECT_TRUE(CanTap("Settings", "MainMenuViewModel"));
    const auto* pages = Service<UIService>::Get()->MainTabMenu()->Object().GetInChildren<ScrollSnap>();
    // Just the two live features have pages, each 1180 wide. The locked tabs add nothing to the
    // width.
    EXPECT_EQ(pages->Content().Size(), Vec2(2 * 1180, 1920));

    // Empties the list, so that the check below hears these taps alone.
    TakeSounds();
    // Two locked tabs, then the one already open: none may make a sound or leave the play page.
    for (const char* tab : {"StoreTab", "EventsTab", "PlayTab"}) Tap(tab);
    RunSeconds(1);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(TabMenuTest, TapsAndSwipesTurnThePagesAndARestartComesBackToPlay) {
    LaunchWith({.Play = Tab(Live, 1), .Store = Tab(Live, 0), .Events = Tab(Live, 2)});
    Tap("StoreTab");
    RunSeconds(1);
    EXPECT_THAT(TakeSounds(), Contains("GenericClick"));
    EXPECT_TRUE(ShowsScreen("StoreViewModel"));
    EXPECT_FALSE(CanTap("Play"));

    // Two swipes to the left go from the store over play to the events, one page each.
    for (int page = 0; page < 2; ++page) {
        Press({500, 400});
        // Moves from 500 down to 150 in eight steps, with a frame after each so that the drag is
        // seen as a movement.
        for (float x = 500; x > 100; x -= 50) {
            Move({x, 400});
            RunFrames();
        }
        Release();
        RunSeconds(1);
    }
    EXPECT_TRUE(ShowsScreen("EventsViewModel"));

    Service<GameController>::Get()->RestartGame();
    RunSeconds(1);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_TRUE(Service<UIService>::Get()->MainTabMenu()->OnDefaultTab());
}

TEST_F(TabMenuTest, WithoutATabTheSettingsOpenOverTheHomeScreenAndHaveAWayBack) {
    LaunchWith({.Play = Tab(Live, 0), .Settings = {Live, 0, false, 0}});

    Tap("Settings", "MainMenuViewModel");
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("Sound"));
    // The settings must cover the tab bar as well as the home screen.
    EXPECT_FALSE(CanTap("Play") || CanTap("PlayTab"));

    Tap("Language");
    Tap("German");
    // The popup lies over the settings, so it is closed before their `Back` is tapped.
    Tap("Close", "LanguagePopupViewModel");
    Tap("Back", "SettingsViewModel");
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(TabMenuTest, ALockedTabsIconComesToRestInItsPlaceHoweverOftenItIsTapped) {
    LaunchWith({.Play = Tab(Live, 0), .Store = Tab(ComingSoon, 1)});
    auto& tab = *Service<UIService>::Get()->Object().FindChild("StoreTab")->Get<MainMenuTabButton>();
    const AnchoredRect& icon = *tab.Wiring()._icon;
    // Noted before the first tap, while the icon is at rest.
    const Vec2 place = icon.AnchoredPosition();

    for (int taps = 0; taps < 3; ++taps) {
        Tap("StoreTab");
        RunFrames(2);
    }
    // Proves that the icon was still moving so soon after a tap. If each new shake took the
    // current position as its home, the icon would end up away from its place.
    EXPECT_NE(icon.AnchoredPosition(), place);
    RunSeconds(1);
    EXPECT_LT(glm::distance(icon.AnchoredPosition(), place), 0.01f);
}

TEST_F(TabMenuTest, AnIconOnlyTabShowsItsTextOnlyWhileItIsActive) {
    LaunchWith({.Play = Tab(Live, 0), .Store = Tab(Live, 1)});
    auto& tab = *Service<UIService>::Get()->Object().FindChild("StoreTab")->Get<MainMenuTabButton>();
    // Sets the button up again in the mode under test, which the menu did not choose here.
    tab.Init({}, nullptr, Tab(Live, 1), MainMenuTabButton::Mode::IconOnly);

    // Going from inactive to active and back shows that the icon rises from 20 to 56 and returns,
    // along with the text being hidden again.
    for (const auto& [active, iconHeight] : {std::pair(false, 20), {true, 56}, {false, 20}}) {
        tab.SetActiveTab(active);
        RunSeconds(0.4);
        EXPECT_EQ(tab.Wiring()._text->Object().IsActive(), active);
        EXPECT_NEAR(tab.Wiring()._icon->AnchoredPosition().y, iconHeight, 0.01);
    }
}

TEST_F(TabMenuTest, WithoutALivePlayTabTheFirstLiveOneOpens) {
    LaunchWith({.Play = Tab(Disabled, 0), .Events = Tab(Live, 1)});
    // The default remains the play tab, which cannot open here; that is logged and the events page
    // opens instead.
    EXPECT_TRUE(Logged.Has("NEEDS FIX: The defualt tab is set to Play"));
    EXPECT_TRUE(ShowsScreen("EventsViewModel"));
}

TEST_F(TabMenuTest, StartUpFinishesWithNoLiveTab) {
    // Getting past this line is the main check, since `Launch` runs start-up to its end.
    LaunchWith({.Play = Tab(Disabled, 0)});
    Tap("PlayTab");
    EXPECT_THAT(TabsFromLeftToRight(), ElementsAre("PlayTab"));
}

TEST_F(TabMenuTest, OnlyThreeQuickTapsOpenTheDebugPanel) {
    Options.DebugCode = DebugCode();
    SetPreference("level", 2);
    Launch();
    auto& debugger = Service<UIService>::Get()->Object().AddChild("Taps").Add<DisplayDebugger>();
    debugger.OnClick();
    debugger.OnClick();
    // The pause breaks the series, so the two taps before it no longer count. The two after it are
    // too few, and the fifth tap is the third quick one.
    RunSeconds(1.3);
    debugger.OnClick();
    debugger.OnClick();
    EXPECT_FALSE(ShowsScreen("DebugPanel"));
    debugger.OnClick();

    Tap("LogWindow");
    EXPECT_TRUE(Shows("Level: 2"));
    Tap("ResetProgress");
    // The reset takes the player from level 2 back to level 1. The home screen may need some time
    // to return, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return CanTap("Play") && Shows("Level 1"); }));
}

}  // namespace
}  // namespace Halvex
