/*
 * Runs the widget kit in a real engine with simulated touches and keys. A test describes its
 * widgets as pieces, `Show` puts them under a canvas and runs frames so that layout settles, and
 * input is then queued and takes effect as further frames run. Widgets are found by name or
 * through a bound `Ref`, and presses are gathered in `Presses`, whose order is compared at the
 * end. Sizes are in canvas units, whereas taps and swipes are in screen pixels.
 */
#include "content/kit/Kit.h"
#include "core/titledata/FeatureLock.h"
#include "engine/device/Input.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollSnap.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetListing.h"
#include "support/EngineTest.h"
#include "ui/settings/SettingsButton.h"
#include "ui/settings/ToggleButton.h"
#include "ui/widgets/AnimateOnEnable.h"
#include "ui/widgets/DropdownButtons.h"
#include "ui/widgets/PointerTuning.h"
#include "ui/widgets/ResetScrollPanel.h"
#include "ui/widgets/TextEffects.h"

namespace Halvex {
namespace {

using namespace Kit;
using testing::ElementsAre;

class KitTest : public EngineTest {
protected:
    void Show(Pieces pieces) {
        Stack(std::move(pieces)).With<Canvas>().AddTo(Scene());
        RunFrames();
    }

    // The name must exist, as the result is dereferenced unchecked. Switched-off objects are found
    // too, which lets tests tap where a hidden widget would be.
    AnchoredRect& Named(std::string_view name) { return *Scene().FindChild(name)->Get<AnchoredRect>(); }
    Vec2 CenterOf(std::string_view name) { return Canvas::WorldToScreen({Named(name).WorldBounds().Center(), 0}); }
    void Tap(std::string_view name) { EngineTest::Tap(CenterOf(name)); }

    // The button records its own name, so a test with several overlapping buttons can tell which
    // one took the tap.
    Piece Counted(const std::string& name) {
        return TextButton(name, name).OnPress(Listener, [this, name] { Presses.push_back(name); });
    }

    void Swipe(Vec2 from, Vec2 by) {
        constexpr int steps = 10;
        Input::Get().QueuePress(from);
        // One move per frame gives the widgets a series of positions, as a finger would: a swipe
        // of 300 pixels advances by 30 each time. The frame after the loop lets the last move
        // arrive before the release.
        for (int step = 1; step <= steps; ++step) {
            RunFrames();
            Input::Get().QueueMove(from + by * (static_cast<float>(step) / steps));
        }
        RunFrames();
        Input::Get().QueueRelease();
        RunFrames();
    }

    // Owns the subscriptions made by the tests, which end when it is destroyed.
    Owner Listener;
    std::vector<std::string> Presses;
};

TEST_F(KitTest, TheCanvasFitsAnyWindowAndStaysTenWorldUnitsHigh) {
    // The canvas is 1080 units wide in all three windows and at least 1920 high: 360 by 640 scales
    // to exactly that, 1080 by 2400 is taller, and the landscape window falls back to 1920.
    for (const auto& [window, height] :
         {std::pair{glm::ivec2(360, 640), 1920}, {{1080, 2400}, 2400}, {{1600, 900}, 1920}}) {
        // Set before the relaunch, because the window gets its size when the game starts.
        Options.WindowSize = window;
        Relaunch();
        Show({Stack().Named("All").Fill(), Stack().Named("Corner").Size(100).At(Align::TopRight, {-10, -20})});

        EXPECT_NEAR(Named("All").Size().y, height, 0.01f);
        EXPECT_NEAR(Named("All").WorldBounds().Max.y, 5, 1e-4f);
        const Vec2 corner = Named("All").ScreenToLocal(CenterOf("Corner"));
        // Measured from the centre: half of 1080, less the offset of 10 and half the corner's own
        // size, is 540 - 10 - 50. The height works the same way with 20 + 50.
        EXPECT_NEAR(corner.x, 480, 0.01f);
        EXPECT_NEAR(corner.y, height / 2 - 70, 0.01f);
    }
}

TEST_F(KitTest, RaysAreTwelveWedgesThatFadeFromTheMiddleToNothingAtTheRim) {
    constexpr float size = 1000;
    Show({Shape(Colors::Black).Fill(), Rays(Colors::White, size).Named("Rays").At(Align::Center, {})});
    const Bitmap picture = Renderer::Get().Screenshot(Edges::Plain);
    const Vec2 middle = CenterOf("Rays");
    // Its turn so far is a fraction of a degree, well within a ray.
    const auto brightness = [&](float degrees, float shareOfRim) {
        const float angle = glm::radians(degrees);
        // A share of 1 is the rim, 500 canvas units from the middle, converted to pixels; 0.2 is
        // therefore 100 units out.
        const Vec2 at =
            middle + Vec2(std::sin(angle), -std::cos(angle)) * (shareOfRim * size / 2 * Canvas::PixelsPerUnit());
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y)).G;
    };
    for (int ray = 0; ray < 12; ++ray) {
        const float degrees = 30.0f * ray;
        EXPECT_GT(brightness(degrees, 0.2f), 200) << degrees;
        EXPECT_GT(brightness(degrees, 0.2f), brightness(degrees, 0.6f) + 60) << degrees;
        EXPECT_LT(brightness(degrees, 0.98f), 12) << degrees;
        // Rays stand 30 degrees apart, so 15 degrees on is the middle of a gap, where the black
        // backdrop must show untouched.
        EXPECT_EQ(brightness(degrees + 15, 0.5f), 0) << degrees;
    }
}

TEST_F(KitTest, AnObjectThatWasMovedKeepsItsOffsetWhenItsParentGrows) {
    Show({Stack({Stack().Named("Child").Size(10).At(Align::Right)}).Named("Parent").Size(200)});
    // The parent's right edge is at 100, so 70 becomes an offset of -30 from it. Once the parent
    // is 400 wide the edge is at 200 and the same offset gives 170.
    Named("Child").Object().SetLocalPosition({70, 0, 0});
    Named("Parent").SetWidth(400);
    RunFrames();
    EXPECT_EQ(Named("Child").AnchoredPosition(), Vec2(-30, 0));
    EXPECT_EQ(Named("Child").Object().LocalPosition().x, 170);
}

TEST_F(KitTest, ColumnsFollowTheirContentAndRowsShareTheirRoom) {
    const Piece row = Row({Stack().Size(100).Named("Fixed"), Spacer().Named("One"), Spacer().Flex(3).Named("Three")});
    Show({Column({row.Gap(0), Paragraph("Short").Named("Words")}).Gap(10).Padding(50).Width(600).Named("Box")});
    // Inside the padding 500 units remain, the fixed piece takes 100, and the other 400 are shared
    // one to three.
    EXPECT_EQ(Named("One").Size().x, 100);
    EXPECT_EQ(Named("Three").Size().x, 300);
    // Padding of 100, a row of 100, a gap of 10 and one line of 55.
    EXPECT_EQ(Named("Box").Size().y, 265);

    Named("Words").Object().Get<Text>()->SetText("Long enough to need a second line");
    Named("Fixed").Object().SetAsLastSibling();
    RunFrames();
    // The text now takes two lines, 110 instead of 55.
    EXPECT_EQ(Named("Box").Size().y, 320);
    EXPECT_GT(CenterOf("Fixed").x, CenterOf("Three").x);

    Named("Row").Object().SetActive(false);
    RunFrames();
    // A hidden row gives up its gap along with its height, leaving 100 of padding and 110 of text.
    EXPECT_EQ(Named("Box").Size().y, 210);
}

TEST_F(KitTest, ATapReachesOnlyTheFrontmostUsableButton) {
    Ref<Button> front;
    Ref<CanvasGroup> scrim;
    // Later pieces lie in front, so the scrim covers both buttons and Front covers Back.
    Show({Counted("Back"), Counted("Front").Bind(front), Scrim().Bind(scrim)});
    // The visible scrim swallows this tap. At zero alpha it lets the next one through to Front.
    Tap("Front");
    scrim->SetAlpha(0);
    Tap("Front");
    front->SetInteractable(false);
    // A disabled button still blocks what is behind it, so Back hears nothing either.
    Tap("Front");
    front->Object().SetActive(false);
    Tap("Back");
    // The finger leaves the button before it is released, so this doesn't count as a press.
    Swipe(CenterOf("Back"), {0, 300});
    EXPECT_THAT(Presses, ElementsAre("Front", "Back"));
}

TEST_F(KitTest, AButtonMayBeDestroyedWhileItIsHeld) {
    Show({Counted("Doomed")});
    Input::Get().QueuePress(CenterOf("Doomed"));
    RunFrames();
    Named("Doomed").Object().Destroy();
    RunFrames();
    // The button that took the press no longer exists, and the release must neither reach it nor
    // press anything else.
    Input::Get().QueueRelease();
    RunFrames();
    EXPECT_THAT(Presses, ElementsAre());
}

TEST_F(KitTest, ADragScrollsTheViewOfItsDirectionAndPressesNothing) {
    Ref<ScrollView> scroll;
    Ref<ScrollSnap> snap;
    // A tall button fills the scroll view, so each swipe below starts on something that could be
    // pressed by mistake.
    const Piece page = Scroll({Counted("Tall").Height(3000)}).Size(1080, 1000).Bind(scroll);
    const auto pages = [&](ScrollSnap& view) {
        return Stack(
            {Row({page, Stack().Size(1080, 1000)}).Gap(0).At(Align::Left).Floating().Bind(view.Wiring()._content)});
    };
    Show({Compose<ScrollSnap>(pages).Size(1080, 1000).Bind(snap)});
    snap->DistributePages();
    // `Compose` names the object after its type, which is why tests look up names that they never
    // set.
    const Vec2 middle = CenterOf("ScrollSnap");

    // Pulls past the top, which makes the offset negative until the view springs back. A
    // normalized position of 1 is the top.
    Swipe(middle, {10, -200});
    EXPECT_LT(scroll->Offset(), 0);
    RunSeconds(1);
    EXPECT_EQ(scroll->NormalizedPosition(), 1);

    Swipe(middle, {10, 200});
    const float released = scroll->Offset();
    RunSeconds(4);
    // The view coasts on after the release but must stop within its range, and a mostly vertical
    // swipe must not turn the page.
    EXPECT_GT(scroll->Offset(), released + 100);
    EXPECT_LE(scroll->Offset(), scroll->Range());
    EXPECT_EQ(snap->CurrentPage(), 0);

    // Mostly sideways, so the snap view takes it and settles on the second page, one page width of
    // 1080 along.
    Swipe(middle, {-150, 10});
    RunSeconds(1);
    EXPECT_EQ(snap->Offset(), 1080);
    EXPECT_THAT(Presses, ElementsAre());
}

// Supplies a list with rows that alternate between 100 and 200 high and names each cell after its
// row, so that a test can read from the scene which rows exist.
class NumberedRows final : public Owner, public ListSource {
public:
    int NumberOfCells() const override { return Count; }
    float CellSize(int row) const override { return row % 2 == 0 ? 100 : 200; }
    SceneObject& CellForRow(ListView& list, int row) override {
        // Cells come from the list instead of being created here, which allows it to hand back
        // ones that went out of view.
        SceneObject& cell = list.TakeCell(_cell);
        cell.SetName(std::to_string(row));
        return cell;
    }

    int Count = 1000;

private:
    ObjectTemplate _cell = Stack().AsTemplate();
};

TEST_F(KitTest, AListMakesCellsOnlyForWhatIsInView) {
    Ref<ListView> list;
    Show({List().Size(500, 400).Hidden().Bind(list)});
    const auto shown = [&] {
        std::set<std::string> names;
        for (const auto& cell : list->Content().Object().Children()) {
            // Inactive cells are skipped, because the list may keep unused ones among its
            // children.
            if (cell->IsActive()) names.insert(cell->Name());
        }
        return names;
    };
    NumberedRows rows;
    list->SetSource(rows);
    list->Reload(1);
    list->Object().SetActive(true);
    RunFrames();
    // `Reload(1)` shows the end of the list. From the bottom, 200 + 100 leave 100 of the 400 in
    // view, so half of row 997 is still visible.
    EXPECT_THAT(shown(), ElementsAre("997", "998", "999"));
    EXPECT_EQ(Named("999").Size(), Vec2(500, 200));

    // Here 1 means the top, the reverse of the argument to `Reload`. Rows 0 to 2 fill 100 + 200 +
    // 100 exactly, so row 3 isn't needed.
    list->SetNormalizedPosition(1);
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2"));
    // Still three objects after a jump across the whole list, which shows that the cells were
    // reused.
    EXPECT_EQ(list->Content().Object().Children().size(), 3u);

    rows.Count = 0;
    list->Reload();
    EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(KitTest, AFieldTakesWholeCharactersUpToItsLimitWhileItHasTheFocus) {
    Ref<TextField> field;
    Show({InputField("Name", "", 4).Bind(field)});
    field->OnSubmitted.Subscribe(&Listener, [this](const std::string& text) { Presses.push_back(text); });
    const auto type = [this](std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) Input::Get().QueueKeystroke(keystroke);
        RunFrames();
    };

    // Typed before the field has the focus, so it must leave no trace.
    type({"unheard"});
    Tap("Name");
    type({"a\té🎉🎉"});
    // The tab is dropped. The limit of 4 counts UTF-16 units: 1 + 1 + 2 fill it, and the second
    // emoji has no room.
    EXPECT_EQ(field->Value(), "aé🎉");
    // Backspace removes the whole emoji, Return submits and gives up the focus, and the "c" after
    // it is lost even though it came in the same frame.
    type({Key::Backspace, "b", Key::Return, "c"});
    EXPECT_THAT(Presses, ElementsAre("aéb"));
    EXPECT_EQ(field->Value(), "aéb");

    Tap("Name");
    EXPECT_TRUE(Input::Get().HasTextFocus());
    // Switching off the field has to release the focus, or later keystrokes would go to a hidden
    // widget.
    field->Object().SetActive(false);
    EXPECT_FALSE(Input::Get().HasTextFocus());
}

TEST_F(KitTest, AMaskedFieldShowsADotForEachCharacterAndNothingOfItsText) {
    Ref<TextField> field;
    const auto mask = [](SceneObject& object) { object.Get<TextField>()->Wiring()._masked = true; };
    Show({InputField("Code", "Entry code").Do(mask).Bind(field)});
    // Reads the texts from the widget listing, so the secret must be hidden there as well as on
    // the screen.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const ListedWidget& item : ListVisibleWidgets()) texts.push_back(item.Text);
        return texts;
    };
    EXPECT_THAT(shown(), ElementsAre("", "Entry code"));

    Tap("Code");
    Input::Get().QueueKeystroke("aé🎉b");
    Input::Get().QueueKeystroke(Key::Backspace);
    RunFrames();
    EXPECT_EQ(field->Value(), "aé🎉");
    // Three characters remain and give three dots, though they take four UTF-16 units.
    EXPECT_THAT(shown(), ElementsAre("•••", "•••"));
}

TEST_F(KitTest, ADropdownRunsTheChosenActionAndClosesOnTheNextTap) {
    Ref<UIDropdownButton> dropdown;
    const Piece entry = Compose<UIButton>([](UIButton& button) {
        return TextButton("", "").Bind(button.Wiring()._button).Bind(button.Wiring()._buttonText);
    });
    Show(
        {Compose<UIDropdownButton>([&](UIDropdownButton& menu) {
             auto& fields = menu.Wiring();
             const Piece list = Column({entry.Bind(fields._dropdownButtons)}).Named("List").At(Align::Center, {0, 400});
             return Stack({TextButton("Open", "").OnPress(menu, &UIDropdownButton::OnPressed),
                           list.Hidden().Bind(fields._dropdownContainer)});
         }).Bind(dropdown)});
    for (const char* name : {"Stale", "Fresh"}) {
        // `Init` frees the entries handed out before, so Fresh takes over the single entry from
        // Stale. Without another `Init`, Extra finds none left and is logged.
        dropdown->Init();
        dropdown->ShowButton(name, UIButton::Color::Red, {&Listener, [this, name] { Presses.push_back(name); }});
    }
    dropdown->ShowButton("Extra", UIButton::Color::Red, {});
    EXPECT_TRUE(Logged.Has("dropdown button 'Extra' as the dropdown only has '1' buttons"));

    // The first place is on the entry, the second is outside the menu, and the third is the button
    // that opened it, which must close the list and not open it again.
    for (const Vec2& place : {Vec2(270, 680), Vec2(5, 5), CenterOf("Open")}) {
        Tap("Open");
        RunFrames(5);
        ASSERT_TRUE(Named("List").Object().IsActive());
        EngineTest::Tap(place);
        EXPECT_FALSE(Named("List").Object().IsActive());
    }
    EXPECT_THAT(Presses, ElementsAre("Fresh"));
}

TEST_F(KitTest, AFadeInWithoutACanvasGroupStillScalesIn) {
    Show({Stack().Named("Pop").With<AnimateOnEnable>({._fadeIn = true})});
    // The piece starts too large and shrinks to its normal size; the missing group costs it the
    // fade and a log line, not the scaling.
    EXPECT_GT(Named("Pop").Object().LocalScale().x, 1.1f);
    RunSeconds(1.1);
    EXPECT_EQ(Named("Pop").Object().LocalScale().x, 1);
    EXPECT_TRUE(Logged.Has("Trying to fade in on object that has no canvas group"));
}

TEST_F(KitTest, ATextFlashesAndSwellsWithinItsLimitsAndKeepsItsOwnWidth) {
    Ref<Text> text;
    Show({Label("Hi").Size(900, 80).With<TextFlash>().With<TextScaleWave>().With<WidthFromText>().Bind(text)});
    const float narrow = text->Rectangle().Size().x;
    text->SetText("Hi there, runner");

    // The expected values follow a sine of the elapsed seconds: its peak is at Pi / 2, and the
    // further Pi below leads to its lowest point. The tolerance absorbs time passing in whole
    // frames.
    RunSeconds(Pi / 2);
    EXPECT_NEAR(text->Alpha(), 1, 0.01);
    EXPECT_NEAR(text->Object().LocalScale().x, 1.3, 0.01);
    RunSeconds(Pi);
    EXPECT_NEAR(text->Alpha(), 0.3, 0.01);
    EXPECT_NEAR(text->Object().LocalScale().x, 0.7, 0.01);
    EXPECT_GT(text->Rectangle().Size().x, 3 * narrow);
    // The width follows the text and replaces the 900 given above, while the height stays as it
    // was set.
    EXPECT_EQ(text->Rectangle().Size().y, 80);
}

TEST_F(KitTest, AScrollPanelIsBackAtItsTopEachTimeItAppears) {
    Ref<ScrollView> scroll;
    Show({Scroll({Stack().Height(3000)}).Size(500).With<ResetScrollPanel>().Bind(scroll)});
    scroll->SetNormalizedPosition(0.2f);

    // Switching off and on again is what counts as appearing; the position of 0.2 must not survive
    // it.
    for (const bool shown : {false, true}) scroll->Object().SetActive(shown);

    EXPECT_EQ(scroll->NormalizedPosition(), 1);
}

TEST_F(KitTest, AToggleChangesItsSpriteAndDimsAndTakesTapsOnlyWhileItIsShown) {
    Ref<Image> image;
    Ref<IgnoreUiRaycastWhenInactive> filter;
    Show({Compose<ToggleButton>([&](ToggleButton& toggle) {
              toggle.Wiring() = {._activeSprite = "icons/star", ._inactiveSprite = "icons/star-empty"};
              toggle.OnToggled.Subscribe(&Listener, [this](bool on) { Presses.push_back(on ? "on" : "off"); });
              return Picture().Size(200).With<Button>().OnPress(toggle, &ToggleButton::OnButtonPressed).Bind(image);
          })
              .With<IgnoreUiRaycastWhenInactive>()
              .Bind(filter)});
    // Starts switched off and therefore dimmed, before any tap has happened.
    EXPECT_EQ(image->Alpha(), 0.5f);

    Tap("ToggleButton");
    EXPECT_EQ(image->Alpha(), 1);
    EXPECT_EQ(image->GetSprite(), Sprite("icons/star"));
    Tap("ToggleButton");
    EXPECT_EQ(image->GetSprite(), Sprite("icons/star-empty"));

    image->Object().SetActive(false);
    Tap("ToggleButton");
    EXPECT_THAT(Presses, ElementsAre("on", "off"));
    // No touch is routed to a switched-off object in the first place, so only the filter's own answer shows its part.
    EXPECT_FALSE(filter->IsRaycastLocationValid(CenterOf("ToggleButton")));
}

TEST_F(KitTest, ASidePanelSlidesOutAndTurnsBackFromWhereverItIs) {
    Ref<SettingsButton> panel;
    Show({Compose<SettingsButton>([](SettingsButton& button) {
              auto& fields = button.Wiring();
              // The panel rests at x = 20 when closed. With a default set of feature locks the
              // privacy entry is expected to be hidden.
              fields = {._closedX = 20, ._featuresConfig = MakeAsset(LocalFeatureLocksConfig{})};
              return Stack(
                  {Stack({Stack().Named("Privacy").Bind(fields._gdprButton)}).Size(300).Bind(fields._buttonsHolder)});
          }).Bind(panel)});
    // Each call reverses the direction first and then lets time pass, so the calls below alternate
    // between opening and closing.
    const auto slideFor = [&](double seconds) {
        panel->OnSettingsPressed();
        RunSeconds(seconds);
        return Named("SettingsButton").AnchoredPosition().x;
    };

    EXPECT_FALSE(Scene().FindChild("Privacy")->IsActive());
    EXPECT_EQ(slideFor(0.4), 345);
    const float halfway = slideFor(0.1);
    // Turned round in the middle of closing, the panel has moved a little outwards from where it
    // was. A jump to either end would give 20 or 345 and fail the bounds.
    EXPECT_THAT(slideFor(0.02), testing::AllOf(testing::Gt(halfway), testing::Lt(300)));
    EXPECT_EQ(slideFor(0.4), 20);
}

}  // namespace
}  // namespace Halvex
