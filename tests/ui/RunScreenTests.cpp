/*
 * Plays levels through the screen and checks what the player sees: counter, progress, stars, name
 * tags, praise, steering hint and result screens. Tests launch a level and begin the run, then let
 * game time pass or force an ending through `LevelComplete` or `FailedLevel`. Screens are read
 * through `Texts`, `Shows` and `CanTap`, while name tags and praise are read straight from their
 * scene objects. The waits are part of the checks, because much of this appears, moves or fades
 * over time.
 */
#include "core/config/Asset.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gameplay/RunTest.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/presentation/IncentiveTextManager.h"
#include "gameplay/presentation/MoveHand.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainMenuViewModel.h"
#include "ui/run/CharacterDetails.h"
#include "ui/run/CounterText.h"

namespace Halvex {
namespace {

using testing::Contains;

class RunScreenTest : public RunTest {
protected:
    static SceneObject& MainScene() { return Run().Object().Scene(); }

    // The comparison adds 1 for a match and 0 otherwise. Inactive objects are not visited, so a
    // star counts from the moment it is switched on.
    static size_t CountActive(SceneObject& top, std::string_view name) {
        size_t count = 0;
        top.Visit(Among::Active, [&](SceneObject& object) { count += object.Name() == name; });
        return count;
    }

    // The wait comes first, so that a leaving screen has time to go and one that turns up late is
    // still caught.
    void ExpectHomeAlone() {
        RunSeconds(1.5);
        EXPECT_TRUE(CanTap("Play"));
        for (const char* screen : {"InGameViewModel", "LevelCompleteViewModel", "FailedViewModel"}) {
            EXPECT_FALSE(ShowsScreen(screen)) << screen;
        }
    }
};

TEST_F(RunScreenTest, TheHudFollowsARunToItsStars) {
    // The preference has to be set before the launch. Finishing level 2 is what makes the home
    // screen read "Level 3" at the end.
    SetPreference("level", 2);
    LaunchLevel("", 5, 60);
    // Both objects are kept by reference through the run, while the texts are looked up anew at
    // each check because they come and go.
    SceneObject& counter = MainScene().GetInChildren<CounterText>()->Object();
    SceneObject& tag =
        Service<PlayerController>::Get()->Character().Object().GetInChildren<CharacterDetails>()->Object();
    EXPECT_EQ(counter.GetInChildren<Text>(), nullptr);

    Tap("Play");
    EXPECT_FALSE(CanTap("PlayTab"));
    EXPECT_EQ(CountActive(MainScene(), "Complete"), 2u);
    RunTo(32);
    // Any value from 40% to 59% matches, which leaves room for where exactly `RunTo` stops.
    EXPECT_THAT(Texts("InGameViewModel"), Contains(testing::MatchesRegex("[45][0-9]%")));
    EXPECT_EQ(counter.GetInChildren<Text>()->Value(), "5");
    EXPECT_NEAR(counter.Position().x, Run().ActiveCrowd()[1]->Object().Position().x, 0.05f);
    // The name tag's text is gone during the run and comes back after the level is complete, as
    // checked below.
    EXPECT_EQ(tag.GetInChildren<Text>(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("LevelCompleteViewModel"); }));
    // Stars appear one by one. The checks fall 0, 0.3, 0.7 and 1.1 seconds after the loop begins
    // and expect 0, 1, 2 and 3 stars.
    for (size_t stars = 0; stars <= 3; ++stars) {
        EXPECT_EQ(CountActive(MainScene(), "Star"), stars);
        RunSeconds(stars == 0 ? 0.3 : 0.4);
    }
    EXPECT_TRUE(RunUntil([&] { return tag.GetInChildren<Text>() != nullptr; }));
    Tap("Continue");
    ExpectHomeAlone();
    EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(RunScreenTest, AStartOnTheFinishLineReadsAsAFullBar) {
    LaunchLevel("");
    All<FinishLine>().front()->Object().SetPosition(All<PlayerStart>().front()->Object().Position() + Vec3(0, 0, 50));
    // Reads the position that the line above has just set, so start and finish now coincide. The
    // distance to run is zero, and progress as a share of it would have no value, yet the bar must
    // read 100%.
    All<PlayerStart>().front()->Object().SetPosition(All<FinishLine>().front()->Object().Position());

    Tap("Play");
    RunSeconds(1);

    EXPECT_THAT(Texts("InGameViewModel"), Contains("100%"));
}

TEST_F(RunScreenTest, ARivalsNameTagHasAFlagAndFadesWithDistanceAndTheCrowdsNeverShow) {
    LaunchLevel(R"({"is": "enemies", "at": [-3, 4]}, {"is": "enemies", "at": [0, 60]})", 1);
    // A runner without a tag reads as 0, the same as one whose tag has faded out completely.
    const auto opacityOf = [](size_t runner) {
        const CanvasGroup* tag = Runner(runner).Object().GetInChildren<CanvasGroup>();
        return tag ? tag->Alpha() : 0;
    };
    const auto hasFlag = [] { return Runner(0).Object().GetInChildren<Image>() != nullptr; };
    EXPECT_EQ(opacityOf(0), 0);
    // About half opacity for the near rival shows a gradual fade; a plain switch between shown and
    // hidden would fail here.
    EXPECT_NEAR(opacityOf(1), 0.5, 0.1);
    EXPECT_EQ(opacityOf(2), 0);

    Run().BeginGame();
    Run().LevelComplete();
    RunFrames(2);
    EXPECT_EQ(opacityOf(0), 0);
    EXPECT_FALSE(hasFlag());

    // Runner 0 had no visible tag or flag up to here. With an AI controller at that index, it must
    // show both like any other rival.
    Service<AIManager>::Get()->GetOrCreateAIController(0).Init(*All<AIStart>()[1]);
    RunFrames();
    EXPECT_GT(opacityOf(0), 0);
    EXPECT_TRUE(hasFlag());
}

TEST_F(RunScreenTest, EachKindOfPraiseCutsTheLastShortBouncesToItsSizeAndFades) {
    LaunchLevel("");
    IncentiveTextManager& praise = *Service<UIService>::Get()->IncentiveTextManager();
    // One word for each of three strengths makes the praise predictable. It is shown in capitals
    // with an exclamation mark, so "mild" becomes "MILD!".
    praise.Wiring()._incentiveTexts = MakeAsset(IncentiveTexts{{"mild"}, {"warm"}, {"wild"}});
    // Faded widgets may remain in the scene, so those with an alpha of 0 are left out.
    const auto inView = [&praise] {
        std::vector<CanvasGroup*> widgets = praise.Object().GetAllInChildren<CanvasGroup>();
        std::erase_if(widgets, [](const CanvasGroup* widget) { return widget->Alpha() == 0; });
        return widgets;
    };
    // The action, the lines it should show in order, and the scale at which it should settle.
    // Combos of 0, 3 and 10 reach the first, second and third word.
    const std::tuple<std::function<void()>, std::vector<std::string>, float> cases[] = {
        {[&] { praise.ShowIncentive(); }, {"MILD!"}, 1},
        {[&] { praise.ShowTextIncentive("Gem"); }, {"MILD!", "Gem"}, 1},
        {[&] { praise.ShowTextIncentiveCombo(0); }, {"x0", "MILD!"}, 1},
        {[&] { praise.ShowTextIncentiveCombo(3); }, {"x3", "WARM!"}, 1.35f},
        {[&] { praise.ShowTextIncentiveCombo(10); }, {"x10", "WILD!"}, 1.6f},
        {[&] { praise.ShowFeverIncentiveCombo("Hot"); }, {"MILD!", "Hot"}, 1},
        {[&] { praise.ShowFeverIncentiveCombo(10); }, {"x10", "FEVER!"}, 1.4f},
        {[&] { praise.ShowComboIncentive(2); }, {"x2", "Combo!!!"}, 1.5f},
        {[&] { praise.ShowKillIncentive(5); }, {"x 5", "WILD!"}, 1},
    };
    for (const auto& [show, lines, scale] : cases) {
        show();
        // Long enough for the bounce to settle, but too short for the praise to fade. The next
        // case therefore starts with the last still in view, and finding a single widget proves
        // that it was cut.
        RunSeconds(0.9);

        ASSERT_EQ(inView().size(), 1u);
        SceneObject& widget = inView().front()->Object();
        std::vector<std::string> shown;
        for (const Text* line : widget.GetAllInChildren<Text>()) shown.push_back(line->Value());
        EXPECT_EQ(shown, lines);
        EXPECT_FLOAT_EQ(widget.LocalScale().x, scale) << lines.front();
    }
    // With the 0.9 seconds from the loop, the last praise has had 1.5 seconds to fade.
    RunSeconds(0.6);
    EXPECT_TRUE(inView().empty());
}

TEST_F(RunScreenTest, ARestartAtAnyMomentEndsOnTheHomeScreenAlone) {
    LaunchLevel("");
    const std::function<void()> moments[] = {
        [] {},
        [] { Run().LevelComplete(); },
        [] { Run().FailedLevel(); },
        [&] {
            // A second after the failure its screen can be used, so this restart happens with that
            // screen fully up.
            Run().FailedLevel();
            RunSeconds(1);
            EXPECT_TRUE(CanTap("Retry"));
            EXPECT_FALSE(Find("Skip"));
        },
    };
    // Each pass relies on the one before having ended on the home screen, because it starts by
    // tapping `Play`.
    for (const auto& reach : moments) {
        Tap("Play");
        reach();
        Run().RestartGame();
        ExpectHomeAlone();
    }
}

TEST_F(RunScreenTest, OnlyALevelWithAPuckHasTheSteeringHintPushUpAsWell) {
    // Sugar Smash and Sawmill have a puck, and their neighbours none; 14 is on another map, which loads while the
    // home screen shows.
    SetPreference("level", 9);
    Launch();
    // `Among::All` finds the menu even while it is inactive.
    SceneObject& home = Service<UIService>::Get()->Object().GetInChildren<MainMenuViewModel>(Among::All)->Object();
    const AnchoredRect& hand = *home.GetInChildren<MoveHand>()->Object().Get<AnchoredRect>();
    for (const auto& [level, hasPuck] : {std::pair{9, true}, {8, false}, {14, true}, {15, false}}) {
        // Level 9 is already there from the launch, so the first pass needs no restart.
        if (level != Run().Level()) Run().SetLevelAndRestart(level);
        ASSERT_TRUE(RunUntil([] { return !Run().IsRestarting(); })) << level;
        float highest = 0;
        // Four seconds at 60 frames a second. The hand keeps moving, so its highest point is
        // collected over the frames; a single reading could miss the push up.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            RunFrames();
            highest = std::max(highest, hand.AnchoredPosition().y);
        }
        EXPECT_TRUE(Shows("Drag to steer")) << level;
        EXPECT_EQ(home.FindChild("PushUp")->IsActive(), hasPuck) << level;
        EXPECT_EQ(highest > 40, hasPuck) << level << ": the hand rose " << highest;
    }
}

TEST_F(RunScreenTest, NoTextOverflowsInAnyLanguage) {
    LaunchLevel("");
    const auto expectAllToFit = [this] {
        RunSeconds(1);
        for (const Language& language : Languages) {
            // The language changes while the screen is open, and the last one stays set. Later
            // taps still work because they go by control names, not by the translated text.
            Localization::Get().SetLanguageCode(language.Code);
            for (const UiItem& item : Ui()) EXPECT_FALSE(item.Overflows) << language.Code << ": " << item.Text;
        }
    };
    expectAllToFit();
    // Both endings offer `Retry`, which leads back to where the next pass can tap `Play`.
    for (const auto end : {&GameController::LevelComplete, &GameController::FailedLevel}) {
        Tap("Play");
        (Run().*end)();
        expectAllToFit();
        Tap("Retry");
    }
}

}  // namespace
}  // namespace Halvex
