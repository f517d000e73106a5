/*
 * Plays the whole game on levels built for the tests and checks how a run starts, ends, restarts,
 * moves between maps and sets camera and sound. A test launches the game with a level, drives it
 * through Run(), lets frames pass and then compares State(), the log and the stored preferences. A
 * restart is spread over frames, so AwaitRestart() has to come before anything is read from the
 * new level.
 */
#include "content/levels/Maps.h"
#include "core/config/ConfigFinder.h"
#include "engine/audio/Audio.h"
#include "engine/device/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "gameplay/RunTest.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/GraphicsConfig.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Map.h"
#include "gameplay/presentation/SoundController.h"
#include "gameplay/presentation/VibrationController.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunStateTest : public RunTest {
protected:
    static LevelController& Levels() { return *Service<LevelController>::Get(); }
    static int LevelsInFirstMap() { return static_cast<int>(MapPlans().front().Levels.size()); }
    // An ASSERT in a helper returns from the helper alone: on a timeout the failure is recorded,
    // but the calling test carries on.
    void AwaitRestart() {
        ASSERT_TRUE(RunUntil([] { return !Run().IsRestarting(); }));
    }
};

TEST_F(RunStateTest, AWinCountsOnceAndStillTurnsIntoAFailIfTheCrowdEmpties) {
    LaunchLevel("", 3, 20);
    Service<VibrationController>::Get()->EnableVibration(true);
    Run().LevelComplete();
    Run().FailedLevel();
    EXPECT_FALSE(State().Won || State().Failed);

    Run().BeginGame();
    RunToTheEnd();
    // The anchor is kept so that the extra second can show that a won run stands still although
    // InProgress remains true.
    const Vec3 anchor = State().Anchor;
    RunSeconds(1);
    EXPECT_TRUE(State().Won && State().InProgress);
    EXPECT_EQ(State().Anchor, anchor);
    // The list has to match exactly, so a second impact during the extra second would fail here.
    EXPECT_THAT(TakeHaptics(), ElementsAre("HeavyImpact"));
    EXPECT_TRUE(Service<PlayerController>::Get()->Character().LevelComplete());

    while (!Run().ActiveCrowd().empty()) Run().ActiveCrowd().front()->Kill();
    RunFrames();
    EXPECT_TRUE(State().Failed && !State().Won && !State().InProgress);
    EXPECT_EQ(Run().TotalFails(), 1);
    EXPECT_EQ(Preferences::Get().GetInt("total_fails"), 0);
}

TEST_F(RunStateTest, LevelNumbersWrapOverTheMapsWhileZonesKeepCounting) {
    LaunchLevel("");
    const auto& maps = ConfigFinder::Instance()->LevelsConfig()->Maps;
    const int total = Levels().TotalLevels();
    const int first = LevelsInFirstMap();
    const auto mapCount = static_cast<int>(maps.size());
    struct Case {
        int Number, Map, IndexInMap, Zone;
    };
    // With three levels in the first map and two in the second, total is 5 and the numbers are 3,
    // 4, 7 and 15. Level 15 is the fifth of the third lap, so it lands on map 1, index 1, and its
    // zone is two laps of two maps plus one, 5.
    const Case cases[] = {{first, 0, first - 1, 0},
                          {first + 1, 1, 0, 1},
                          {total + 2, 0, 1, mapCount},
                          {2 * total + first + 2, 1, 1, 2 * mapCount + 1}};

    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Number);
        Run().SetLevelAndRestart(expected.Number);
        AwaitRestart();
        const Map& map = *Levels().ActiveMap();
        EXPECT_EQ(map.MapConfig(), maps[expected.Map]);
        EXPECT_EQ(map.ActiveLevel(), map.Levels()[expected.IndexInMap]);
        EXPECT_EQ(Levels().ZoneIndexFromLevel(expected.Number), expected.Zone);
        // The index 1 - Map names the other map, which holds for exactly two maps; its scene must
        // be gone after the change.
        EXPECT_FALSE(Scenes::Get().Find(maps[1 - expected.Map]->SceneName));
        EXPECT_EQ(Renderer::Get().Environment.Sky, map.VisualsConfig()->SkyboxMatDefault);
    }
}

TEST_F(RunStateTest, OnlyContinuingFromAMapsLastLevelCompletesAZone) {
    LaunchLevel("");
    for (int level = 1; level <= LevelsInFirstMap() + 1; ++level) {
        // Clearing in each pass keeps the message of an earlier pass from counting for this one.
        // With three levels in the first map, only pass 3 may log it.
        Logged.Clear();
        Run().ContinueNextLevel();
        AwaitRestart();
        EXPECT_EQ(Logged.Has("Zone Complete"), level == LevelsInFirstMap()) << level;
    }
}

TEST_F(RunStateTest, RestartsThatOverlapEndOnTheLastOnesLevelWithOneCrowd) {
    LaunchLevel("", 4);
    const size_t scenes = Scenes::Get().Count();
    Logged.Clear();

    Run().SetLevelAndRestart(LevelsInFirstMap() + 1);
    RunFrames(2);
    Run().SetLevelAndRestart(1);
    AwaitRestart();

    EXPECT_EQ(Levels().ActiveMap()->MapConfig()->Name, MapPlans().front().Name);
    EXPECT_EQ(Scenes::Get().Count(), scenes);
    EXPECT_EQ(State().Crowd, 4);
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(RunStateTest, ADamagedStoredLevelStartsTheFirstLevelAndIsWrittenBackAsIt) {
    for (const Json& stored : {Json(0), Json(-3), Json(std::numeric_limits<int>::min()), Json("abc"), Json(2.5)}) {
        SCOPED_TRACE(stored.Compact());
        SetPreference("level", stored);
        LaunchLevel("");
        EXPECT_TRUE(State().Level == 1 && Shows("Level 1"));
        EXPECT_EQ(Preferences::Get().GetInt("level"), 1);

        Tap("Play");
        RunSeconds(1);
        EXPECT_TRUE(State().InProgress && !State().Failed);
        EXPECT_EQ(State().Crowd, 3);
        Quit();
    }
    EXPECT_FALSE(Logged.Has("is incorrect!"));
}

TEST_F(RunStateTest, TheZeroKeyIsHarmlessInEveryFrameOfStartUpAndOfAChangeOfMap) {
    // UseLevel() without Launch() leaves the loading frames to the loops, where PressKey() is the
    // only call in the body and so the one that moves the game on.
    UseLevel("");
    while (TheGame().IsLoading()) PressKey("0");

    // The first loop after this covers the frames before loading begins and the second the loading
    // itself; without the first, the second could end at once.
    Run().SetLevelAndRestart(LevelsInFirstMap() + 1);
    while (!Levels().IsLoading()) PressKey("0");
    while (Levels().IsLoading()) PressKey("0");
    AwaitRestart();

    EXPECT_EQ(Levels().ActiveMap()->MapConfig()->Name, MapPlans()[1].Name);
    EXPECT_EQ(State().Crowd, 3);
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(RunStateTest, AMapWithoutLevelsOrWithAFaultyOneIsReportedAndCanBeLeft) {
    TheGame();
    // An empty list gives a map with no level at all, while the single empty optional below gives
    // a level without a plan, hence without a finish line.
    Scenes::Get().Register(MapPlans()[0].SceneName(),
                           [](SceneObject& scene) { BuildMapScene(scene, World::Lagoon, {}); });
    Scenes::Get().Register(MapPlans()[1].SceneName(), [](SceneObject& scene) {
        BuildMapScene(scene, World::Lagoon, std::vector<std::optional<LevelPlan>>(1));
    });
    Launch();

    // The reports come in map order: the first pass plays the first map, and the restart at its
    // end brings in the second.
    for (const char* report : {"no levels exist for this Map", "Problem locating finish lines! '0' found"}) {
        EXPECT_TRUE(Logged.Has(report));
        Run().BeginGame();
        RunSeconds(1);
        EXPECT_TRUE(State().Failed);
        Run().SetLevelAndRestart(LevelsInFirstMap() + 1);
        AwaitRestart();
    }
}

TEST_F(RunStateTest, TheCameraKeepsThePlayerLevelWithTheFrontRowInView) {
    LaunchLevel("");
    const Camera& camera = Run().CameraController()->Camera();
    RunSeconds(1);
    Run().BeginGame();

    // Full lock one way up to z 9, the other way up to 27, then straight to 80, which is short of
    // the default length of 90.
    for (const auto& [lock, until] : {std::pair(1.0f, 9.0f), {-1.0f, 27.0f}, {0.0f, 80.0f}}) {
        Steer(lock);
        while (State().Anchor.z < until) {
            RunFrames(5);
            ASSERT_TRUE(Run().IsAdvancing());
            const Vec3 seen = camera.WorldToViewport(State().Player);
            ASSERT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << State().Anchor.z;
            ASSERT_NEAR(State().Player.z, Runner(1).Object().Position().z, 1);
        }
    }
}

TEST_F(RunStateTest, EachStateOfTheRunHasItsOwnCameraPlacement) {
    LaunchLevel("", 3, 20);
    MainCameraController& camera = *Run().CameraController();
    const auto expectView = [&](const Asset<CameraConfig>& view) {
        // Eight seconds leave the easing time to settle; after the first BeginGame() they also
        // cover the whole run of length 20.
        RunSeconds(8);
        const Vec3 target = camera.GetTargetPosition(*view);
        EXPECT_NEAR(glm::distance(camera.Object().Position(), target), view->Radius, 0.1);
    };

    Run().BeginGame();
    expectView(camera.Wiring()._levelCompleteConfig);
    Run().RestartGame();
    expectView(camera.Wiring()._cameraMainMenuConfig);
    Run().BeginGame();
    Run().FailedLevel();
    expectView(camera.Wiring()._levelFailedConfig);

    // Polar -90 turns the radius of 10 into an offset of (0, 0, -10) from the anchor.
    camera.UpdateCamera({.Radius = 10, .Polar = -90, .Elevation = 0, .RotateToCharacterDirection = true});
    EXPECT_LT(glm::distance(camera.Object().Position(), State().Anchor - Vec3(0, 0, 10)), 0.01) << "behind the runner";
}

TEST_F(RunStateTest, TheSoundSwitchReadsAnythingButFalseAsOn) {
    LaunchLevel("");
    EXPECT_EQ(Preferences::Get().GetString("sound"), "true");

    for (const auto& [text, volume] : {std::pair(" False ", 0), {"True", 1}, {"false", 0}, {"maybe", 1}}) {
        // Half volume is neither expected result, so each pass shows what ToggleSound() itself
        // sets.
        Service<SoundController>::Get()->SetVolume(0.5f);
        Service<SoundController>::Get()->ToggleSound(text);
        EXPECT_EQ(Audio::Get().ListenerVolume(), volume) << text;
        EXPECT_EQ(Preferences::Get().GetString("sound"), text);
    }
}

}  // namespace
}  // namespace Halvex
