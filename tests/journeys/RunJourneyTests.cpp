/*
 * Plays whole runs on small levels written here and checks what holds across them: the way from a
 * loss through a win into the next map, the way home from each stage of a run, and that equal
 * touches give equal runs. The pit level is lost without steering and won by steering aside first,
 * so one level serves for both outcomes. The gauntlet returns the final places of the crowd, which
 * the tests compare between runs.
 */
#include "content/levels/Maps.h"
#include "gameplay/RunTest.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Map.h"

namespace Halvex {
namespace {

constexpr std::string_view Pit = R"({"is": "pit", "at": [-2, 25], "size": [10, 8]})";

/// A little of everything that moves or is left to chance.
constexpr std::string_view Gauntlet = R"(
    {"is": "gate", "at": [2, 10], "times": 3, "upTo": 9},
    {"is": "crate", "at": [3.5, 22], "columns": 2, "stacked": true},
    {"is": "ball", "at": [1, 30]},
    {"is": "gate", "at": [0, 38], "width": 13, "plus": 3},
    {"is": "spinner", "at": [3.8, 46]},
    {"is": "cannon", "at": [-5, 55], "turn": 130, "every": 0.7},
    {"is": "recruits", "at": [-3, 58], "count": 9},
    {"is": "enemies", "at": [3, 75], "count": 6})";

class RunJourney : public RunTest {
protected:
    // Steers aside early and lets go before the pit, then leaves the rest of the way to the run
    // itself. It starts with Play, so the home screen has to be up.
    void PlayPastThePit() {
        Tap("Play");
        Steer(1);
        RunTo(8.5f);
        Release();
        RunToTheEnd();
    }

    /// Where each member of the crowd stands at the end.
    std::vector<Vec3> PlayTheGauntlet() {
        Tap("Play");
        Press(Thumb);
        RunSeconds(1.0 / 6);
        // Each offset counts from Thumb, not from the last position: the finger goes 50 to the
        // right, back to the start, then 30 to the left.
        for (const auto& [pixels, seconds] : {std::pair(50, 0.5), {0, 2.5}, {-30, 1.0}}) {
            Move(Thumb + Vec2(pixels, 0));
            RunSeconds(seconds);
        }
        Release();
        RunToTheEnd();

        std::vector<Vec3> places;
        // Kept in the crowd's own order, so a comparison also notices members that have changed
        // places.
        for (const Ref<Character>& member : Run().ActiveCrowd()) places.push_back(member->Object().Position());
        return places;
    }

    void ExpectHomeAlone() {
        EXPECT_TRUE(CanTap("Play"));
        for (const char* screen : {"InGameViewModel", "LevelCompleteViewModel", "FailedViewModel"}) {
            EXPECT_FALSE(ShowsScreen(screen)) << screen;
        }
    }
};

TEST_F(RunJourney, LoseRetryWinContinueIntoTheNextMapAndComeBackToIt) {
    UseLevel(Pit, 3, 55);
    const auto lastOfFirstMap = static_cast<int>(MapPlans().front().Levels.size());
    // Starts on the last level of the first map, so that a single win leads into the second.
    SetPreference("level", lastOfFirstMap);
    Launch();

    Tap("Play");
    RunToTheEnd();
    ASSERT_TRUE(State().Failed);
    // The loss is in the state before its screen comes up.
    EXPECT_FALSE(ShowsScreen("FailedViewModel"));
    Tap("Retry");
    EXPECT_EQ(State().Level, lastOfFirstMap);

    PlayPastThePit();
    ASSERT_TRUE(State().Won);
    Tap("Continue");
    PlayPastThePit();
    EXPECT_TRUE(State().Won);
    EXPECT_EQ(Service<LevelController>::Get()->ActiveMap()->MapConfig()->Name, MapPlans()[1].Name);

    Relaunch();
    // The second win was not followed by Continue, so the relaunch returns to the level it was won
    // on and not to the one after.
    EXPECT_EQ(State().Level, lastOfFirstMap + 1);
    EXPECT_EQ(Service<LevelController>::Get()->ActiveMap()->MapConfig()->Name, MapPlans()[1].Name);
}

TEST_F(RunJourney, TheZeroKeyEndsOnTheHomeScreenAloneFromEveryState) {
    LaunchLevel(Pit, 3, 55);
    // Home, in the middle of a run, after a loss and after a win. Each round ends at home, which
    // the next one needs for its tap on Play.
    const std::function<void()> states[] = {[] {}, [&] { Tap("Play"); },
                                            [&] {
                                                Tap("Play");
                                                RunToTheEnd();
                                            },
                                            [&] { PlayPastThePit(); }};
    for (const auto& reach : states) {
        reach();
        PressKey("0");
        RunSeconds(1);
        ExpectHomeAlone();
    }
}

TEST_F(RunJourney, TheSameTouchesGiveTheSameRunInARetryAndInAnotherLaunch) {
    LaunchLevel(Gauntlet, 30, 100);
    const std::vector<Vec3> first = PlayTheGauntlet();
    ASSERT_TRUE(State().Won);

    PressKey("0");
    // Lets some frames pass at home, so a run that depended on the time since launch would come
    // out differently.
    RunFrames(37);
    // Compares positions exactly, with no tolerance: the smallest drift in the simulation or in
    // its random choices fails here.
    EXPECT_EQ(PlayTheGauntlet(), first);

    Quit();
    LaunchLevel(Gauntlet, 30, 100);
    EXPECT_EQ(PlayTheGauntlet(), first);
}

TEST_F(RunJourney, TheSameTouchesGiveTheSameOutcomeAtAnyFrameRate) {
    LaunchLevel(Gauntlet, 30, 100);
    // Across frame rates only the number of survivors and the win have to agree, not the exact
    // places.
    const size_t survivors = PlayTheGauntlet().size();

    for (const int frameRate : {30, 144}) {
        PressKey("0");
        // Changed at home between runs, so each run keeps one rate from start to end.
        SetFrameRate(frameRate);
        EXPECT_EQ(PlayTheGauntlet().size(), survivors) << frameRate;
        EXPECT_TRUE(State().Won) << frameRate;
    }
}

}  // namespace
}  // namespace Halvex
