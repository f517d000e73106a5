#include "engine/localization/Localization.h"
#include "engine/widgets/Text.h"
#include "gameplay/RunTest.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "ui/run/CharacterDetails.h"
#include "ui/run/CounterText.h"

namespace Halvex {
namespace {

using testing::Contains;

class RunScreenTest : public RunTest {
protected:
    static SceneObject& MainScene() { return Run().Object().Scene(); }

    static size_t CountActive(SceneObject& top, std::string_view name) {
        size_t count = 0;
        top.Visit(Among::Active, [&](SceneObject& object) { count += object.Name() == name; });
        return count;
    }

    void ExpectHomeAlone() {
        RunSeconds(1.5);
        EXPECT_TRUE(CanTap("Play"));
        for (const char* screen : {"InGameViewModel", "LevelCompleteViewModel", "FailedViewModel"}) {
            EXPECT_FALSE(ShowsScreen(screen)) << screen;
        }
    }
};

TEST_F(RunScreenTest, TheHudFollowsARunToItsStars) {
    SetPreference("level", 2);
    LaunchLevel("", 5, 60);
    SceneObject& counter = MainScene().GetInChildren<CounterText>()->Object();
    SceneObject& tag =
        Service<PlayerController>::Get()->Character().Object().GetInChildren<CharacterDetails>()->Object();
    EXPECT_EQ(counter.GetInChildren<Text>(), nullptr);

    Tap("Play");
    EXPECT_FALSE(CanTap("PlayTab"));
    EXPECT_EQ(CountActive(MainScene(), "Complete"), 2u);
    RunTo(32);
    EXPECT_THAT(Texts("InGameViewModel"), Contains(testing::MatchesRegex("[45][0-9]%")));
    EXPECT_EQ(counter.GetInChildren<Text>()->Value(), "5");
    EXPECT_NEAR(counter.Position().x, Run().ActiveCrowd()[1]->Object().Position().x, 0.05f);
    EXPECT_EQ(tag.GetInChildren<Text>(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("LevelCompleteViewModel"); }));
    for (size_t stars = 0; stars <= 3; ++stars) {
        EXPECT_EQ(CountActive(MainScene(), "Star"), stars);
        RunSeconds(stars == 0 ? 0.3 : 0.4);
    }
    EXPECT_TRUE(RunUntil([&] { return tag.GetInChildren<Text>() != nullptr; }));
    Tap("Continue");
    ExpectHomeAlone();
    EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(RunScreenTest, ARestartAtAnyMomentEndsOnTheHomeScreenAlone) {
    LaunchLevel("");
    const std::function<void()> moments[] = {
        [] {},
        [] { Run().LevelComplete(); },
        [] { Run().FailedLevel(); },
        [&] {
            Run().FailedLevel();
            RunSeconds(1);
            EXPECT_TRUE(CanTap("Retry"));
            EXPECT_FALSE(Find("Skip"));
        },
    };
    for (const auto& reach : moments) {
        Tap("Play");
        reach();
        Run().RestartGame();
        ExpectHomeAlone();
    }
}

TEST_F(RunScreenTest, NoTextOverflowsInAnyLanguage) {
    LaunchLevel("");
    const auto expectAllToFit = [this] {
        RunSeconds(1);
        for (const Language& language : Languages) {
            Localization::Get().SetLanguageCode(language.Code);
            for (const UiItem& item : Ui()) EXPECT_FALSE(item.Overflows) << language.Code << ": " << item.Text;
        }
    };
    expectAllToFit();
    for (const auto end : {&GameController::LevelComplete, &GameController::FailedLevel}) {
        Tap("Play");
        (Run().*end)();
        expectAllToFit();
        Tap("Retry");
    }
}

}  // namespace
}  // namespace Halvex
