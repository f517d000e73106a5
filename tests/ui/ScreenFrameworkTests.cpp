/*
 * Exercises the view stack, popups, spinner, palette widgets and loading bar, partly on small
 * objects that the tests add to the UI's scene. The game is launched first, because the tests work
 * with its live `UIService`. Messages go through one generic popup, so several tests put up a
 * second message while the first is still open or closing. Waits let animations end, so that a
 * check does not pass or fail merely because something is still moving.
 */
#include "core/config/ConfigFinder.h"
#include "core/config/UIColorConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "support/GameTest.h"
#include "ui/framework/GenericPopup.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIService.h"
#include "ui/loading/LoadingBarViewModel.h"

namespace Halvex {
namespace {

using testing::Contains;

class PlainScreen : public ViewModel {};
class BarePopup : public Popup {};
// Never put on a stack, so that looking it up has to fail.
class AbsentScreen : public ViewModel {};

class ScreenFrameworkTest : public GameTest {
protected:
    ScreenFrameworkTest() { Launch(); }

    static UIService& UI() { return *Service<UIService>::Get(); }
    static SceneObject& NewObject(std::string name) { return UI().Object().Scene().AddChild(std::move(name)); }

    Owner Caller;
};

TEST_F(ScreenFrameworkTest, TheStackFindsScreensByTypeAndLogsMisuse) {
    ViewStack& stack = NewObject("Stack").Add<ViewStack>();
    PlainScreen& plain = NewObject("Plain").Add<PlainScreen>();
    BarePopup& popup = NewObject("Bare").Add<BarePopup>();
    SceneObject& holder = popup.Object().AddChild("Holder");
    popup.Wiring()._holder = holder;
    stack.PushViewModel(plain);
    stack.PushViewModel(popup);
    // Leaves the log empty, as the exact list of errors is compared below.
    Logged.Clear();

    stack.PushViewModel(plain);
    EXPECT_FALSE(stack.GetViewModelAndPushToTop<AbsentScreen>());
    // Neither the repeated push nor the failed search may change the order. Finding the plain
    // screen then moves it from index 0 to 1, on top of the popup.
    EXPECT_EQ(plain.Object().SiblingIndex(), 0u);
    EXPECT_EQ(stack.GetViewModelAndPushToTop<PlainScreen>().Get(), &plain);
    EXPECT_EQ(plain.Object().SiblingIndex(), 1u);
    EXPECT_THAT(Logged.Errors(), testing::ElementsAre("ViewModel 'Plain' allready exist in viewstack!",
                                                      "ERROR: No viewmodel 'AbsentScreen' is found in the viewstack!"));

    popup.Show();
    // A panel below full size is still opening. After `HideAll` the next `Show` must have it at
    // exactly 1 at once, so the opening is not played again.
    EXPECT_LT(holder.LocalScale().x, 1);
    RunSeconds(1.1);
    stack.HideAll();
    EXPECT_TRUE(popup.Showing() && !popup.Object().IsActive());
    popup.Show();
    EXPECT_EQ(holder.LocalScale().x, 1) << "it never closed, so it does not open again";
    popup.Hide();
    EXPECT_TRUE(popup.Object().IsActive() && !holder.IsActive()) << "without a backdrop only the panel goes";
}

TEST_F(ScreenFrameworkTest, OnlyOkRunsAConfirmationsAction) {
    int confirmed = 0;
    const Action<> confirm{&Caller, [&] { ++confirmed; }};

    UI().ShowConfirmationPopup("Sure?", "Closed", confirm);
    Tap("Close", "GenericPopup");
    // This action is never answered, because the error message replaces it. The `OK` tapped below
    // belongs to the error and must not run it.
    UI().ShowConfirmationPopup("Sure?", "Replaced", confirm);
    UI().ShowErrorPopup("Oh", "Replacement");
    RunSeconds(1);
    EXPECT_THAT(Texts("GenericPopup"), Contains("Replacement")) << "the old message's fade must not take it away";
    Tap("OK", "GenericPopup");
    EXPECT_EQ(confirmed, 0);

    UI().ShowConfirmationPopup("Sure?", "Accepted", confirm);
    Tap("OK", "GenericPopup");
    RunSeconds(0.2);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(ShowsScreen("GenericPopup"));
}

TEST_F(ScreenFrameworkTest, AMessageThatOkPutsUpStays) {
    // The action puts up the second message while the first is being accepted. The second of
    // waiting would reveal a late close of the first taking the new one along.
    UI().ShowConfirmationPopup("Sure?", "First", {&Caller, [] { UI().ShowErrorPopup("Oh", "Second"); }});
    Tap("OK", "GenericPopup");
    RunSeconds(1);
    EXPECT_THAT(Texts("GenericPopup"), Contains("Second"));
}

TEST_F(ScreenFrameworkTest, TheSpinnerBlocksTouchesUntilOneHide) {
    UI().ShowErrorPopup("Oh", "Behind the spinner");
    // Lets the popup finish opening, so that `OK` fails to be tappable because of the spinner and
    // not because it is still moving.
    RunSeconds(1.1);
    UI().ShowSpinner();
    // Calls are not counted: one `HideSpinner` undoes both.
    UI().ShowSpinner();
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("OK"));
    UI().HideSpinner();
    EXPECT_TRUE(CanTap("OK"));
}

TEST_F(ScreenFrameworkTest, APaletteWidgetPaintsAtItsStartAndOnEveryRefresh) {
    struct Swatch : UIBase {
        void UpdateVisuals() override { Painted.push_back(GetShadowColor(GetColor(UIColor::White))); }
        std::vector<Color> Painted;
    };
    const Swatch& swatch = NewObject("Swatch").Add<Swatch>();
    // Two frames but one painting show that the widget does not repaint each frame. The refresh
    // adds the second, and white's shadow is 0.75 in each channel.
    RunFrames(2);
    ConfigFinder::Instance()->UIColorConfig()->RefreshVisuals();
    EXPECT_EQ(swatch.Painted, std::vector(2, Color{0.75f, 0.75f, 0.75f}));
}

TEST_F(ScreenFrameworkTest, TheLoadingBarFillsInWholePercentages) {
    SceneObject& object = NewObject("Bar");
    Image& fill = object.Add<Image>();
    LoadingBarViewModel& bar = object.Add<LoadingBarViewModel>({._barFill = fill});
    // Fractions are cut to whole percentages, not rounded, so 0.429 fills 0.42. Values outside 0
    // to 1 are clamped: -1 gives 0 and 3 gives 1.
    for (const auto& [fraction, shown] : {std::pair{0.429f, 0.42f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        bar.SetLoadingBarPercent(fraction);
        EXPECT_FLOAT_EQ(fill.FillAmount(), shown);
    }
}

}  // namespace
}  // namespace Halvex
