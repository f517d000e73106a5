/*
 * Plays short levels built from a line or two of JSON and checks how the crowd forms up, steers,
 * grows, fights and is reset. Runners are addressed by their index in one pool, with the starting
 * crowd first and the level's recruits or enemies after it. A typical test launches a level,
 * begins the game, runs to a distance along the track and compares the state there, often again
 * after a restart.
 */
#include "content/levels/Maps.h"
#include "content/run/Tuning.h"
#include "engine/scene/Scenes.h"
#include "gameplay/RunTest.h"
#include "gameplay/Tags.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/props/Pusher.h"

namespace Halvex {
namespace {

class CrowdTest : public RunTest {};

TEST_F(CrowdTest, TheFormationIsRowsOfThreeWithItsTailInTheMiddle) {
    LaunchLevel("");
    GridCreator& grid = *Run().GridCreator();
    // Each place is x and z: three in a row stand 0.9 apart, two stand 1.2 apart, and the next row
    // is 0.6 behind.
    const std::pair<int, std::vector<Vec2>> cases[] = {
        {1, {{0, 0}}},
        {2, {{-0.6f, 0}, {0.6f, 0}}},
        {4, {{-0.9f, 0}, {0, 0}, {0.9f, 0}, {0, -0.6f}}},
        {5, {{-0.9f, 0}, {0, 0}, {0.9f, 0}, {-0.6f, -0.6f}, {0.6f, -0.6f}}},
    };
    for (const auto& [count, places] : cases) {
        grid.CalculateMoveForwardGrid(count);
        for (int i = 0; i < count; ++i) {
            const Vec3 slot = grid.GridTransforms()[i]->LocalPosition();
            EXPECT_LT(glm::distance(Vec2(slot.x, slot.z), places[i]), 1e-5) << i << " of " << count;
        }
    }
}

TEST_F(CrowdTest, TheSlotsLineUpAtABlockAndFallBackInARowAFrame) {
    LaunchLevel(R"({"is": "block", "at": [0, 15]})", 4);
    GridCreator& grid = *Run().GridCreator();
    Pusher& block = *All<Pusher>().front();
    const Vec3 inLine = Lerp(block.PointA().Position(), block.PointB().Position(), 0.75f) + Vec3(0, 0, 2);
    const SceneObject& last = *grid.GridTransforms()[3];

    Run().SetCurrentPusher(block);
    grid.StartRoutine(grid.CalculateMovingFormation());
    RunFrames();
    EXPECT_LT(glm::distance(last.Position(), inLine), 1e-4);

    // Four slots are two rows, so two frames are enough to bring the last one back, to the middle
    // behind the first row.
    RunFrames(2);
    EXPECT_EQ(last.LocalPosition().x, 0);
    EXPECT_LT(last.LocalPosition().z, grid.GridTransforms()[0]->LocalPosition().z);
}

TEST_F(CrowdTest, TheNearestCharacterIsTheFirstOfThoseAlive) {
    LaunchLevel("", 3);
    const AIManager& pool = *Service<AIManager>::Get();
    // Distance plays no part in the expected answers: they come in this fixed order, without the
    // one who asks, and each death brings up the next.
    for (Character* nearest : {&Runner(0), &Runner(2), &Service<PlayerController>::Get()->Character()}) {
        EXPECT_EQ(pool.NearestCharacter(Runner(1)), nearest);
        nearest->Kill();
    }
    EXPECT_FALSE(pool.NearestCharacter(Runner(1)));
}

TEST_F(CrowdTest, TheJoystickDragsItsBaseAlongAndLetsGoAtOnce) {
    LaunchLevel("");
    Run().BeginGame();
    const auto& joystick = *Service<PlayerController>::Get()->Object().Get<XYInputHandler>();
    Press({100, 700});
    RunFrames();

    // The radius is 100 pixels. At 400 the finger is 300 from the base at 100, which is dragged to
    // 300, so 300 then reads 0 and 250 reads -0.5.
    for (const auto& [x, horizontal] : {std::pair(150.0f, 0.5f), {400.0f, 1.0f}, {300.0f, 0.0f}, {250.0f, -0.5f}}) {
        Move({x, 700});
        RunFrames();
        EXPECT_FLOAT_EQ(joystick.Horizontal(), horizontal) << x;
    }
    Release();
    RunFrames();
    EXPECT_EQ(joystick.Horizontal(), 0);
}

TEST_F(CrowdTest, RecruitsWearTheCrowdsColourAndJoinWhenItsTailPasses) {
    LaunchLevel(R"({"is": "gate", "at": [0, 10], "color": "#4CD964"}, {"is": "recruits", "at": [5, 30], "count": 1})",
                30);
    Run().BeginGame();

    // Thirty runners form ten rows 0.6 apart, so the tail is 5.4 behind the front. With the front
    // at 33 it has yet to reach the recruit at 30; at 37 it is past.
    RunTo(33);
    EXPECT_EQ(State().Crowd, 30);
    EXPECT_EQ(Runner(30).OutfitColor(), Color::Hex(0x4CD964));
    RunTo(37);
    EXPECT_EQ(Run().ActiveCrowd().back(), &Runner(30));

    Run().RestartGame();
    EXPECT_EQ(Runner(0).OutfitColor(), Run().PlayerColor());
    // Without a difference between the two colours the line above would prove nothing.
    EXPECT_NE(Run().PlayerColor(), Color::Hex(0x4CD964));
}

TEST_F(CrowdTest, AGateReleasesItsPoolOnceInEveryAttempt) {
    LaunchLevel(R"({"is": "gate", "at": [0, 10], "times": 4, "upTo": 2}, {"is": "gate", "at": [0, 25], "plus": 5})");
    int objects = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Run().BeginGame();
        RunTo(20);
        // Times 4 adds three copies for each runner copied, and upTo 2 lets two be copied: 3 + 6.
        EXPECT_EQ(State().Crowd, 3 + 6);
        RunTo(35);
        EXPECT_EQ(State().Crowd, 3 + 6 + 5);

        Run().RestartGame();
        RunFrames();
        EXPECT_FALSE(Runner(3).Object().IsActive());
        // The first attempt fills the pools and has nothing to be compared with; later ones must
        // reuse what it made.
        if (attempt > 0) EXPECT_EQ(State().Objects, objects);
        objects = State().Objects;
    }
}

TEST_F(CrowdTest, EachEnemyTakesExactlyOneRunnerWithIt) {
    LaunchLevel(R"({"is": "enemies", "at": [0, 50], "count": 7})", 12);
    Run().BeginGame();
    RunTo(10);
    EXPECT_NEAR(Runner(12).Speed(), 0, 0.01);

    RunTo(70);
    int fallenEnemies = 0;
    // The enemies follow the 12 of the crowd, at indices 12 to 18.
    for (int i = 12; i < 12 + 7; ++i) fallenEnemies += !Runner(i).Alive();
    EXPECT_GT(fallenEnemies, 4);
    EXPECT_EQ(State().Crowd, 12 - fallenEnemies);
}

TEST_F(CrowdTest, AfterAWinAnEnemyStillStrikesTheTailButFallsBeforeItReachesTheFront) {
    LaunchLevel(R"({"is": "enemies", "at": [0, 5], "count": 2})", 60, 30);
    // Behind the start, where the crowd does not meet them before the win.
    for (const int enemy : {60, 61}) Runner(enemy).Object().SetPosition({0, 0, -30});
    Run().BeginGame();
    RunToTheEnd();

    // Sixty runners reach back 19 rows of 0.6, or 11.4, from the end at 30, so this enemy starts
    // just behind the tail and the other to one side of the crowd.
    Runner(60).Object().SetPosition({0, 0, 16});
    Runner(61).Object().SetPosition({6, 0, 23});
    RunSeconds(3);

    EXPECT_FALSE(Runner(60).Alive() || Runner(61).Alive());
    EXPECT_EQ(State().Crowd, 59);
    EXPECT_TRUE(State().Won);
}

TEST_F(CrowdTest, WinnersStayOnTheTrackWhenTheirSlotsLieBeyondItsSideOrItsEnd) {
    LaunchLevel(R"({"is": "block", "at": [0, 15], "pushers": 0})", 3, 30);
    // Nine lies beyond the side of a track that reaches 7, and 45 beyond its end at 30.
    for (const Vec3& anchor : {Vec3(-9, 0, 30), Vec3(9, 0, 30), Vec3(0, 0, 45)}) {
        Run().BeginGame();
        RunToTheEnd();
        Run().GridCreator()->Object().SetPosition(anchor);
        RunSeconds(2);
        EXPECT_TRUE(State().Won) << anchor.x;
        EXPECT_EQ(Run().GridCreator()->Object().Forward(), Axis::Forward) << "an anchor at rest";
        Run().RestartGame();
    }
}

TEST_F(CrowdTest, AFingerHeldToOneSideRunsTheCrowdAlongTheRailUntilAGapOpensTheSide) {
    LaunchLevel(R"({"is": "gap", "at": [-6, 60], "size": [2, 8]}, {"is": "gap", "at": [6, 60], "size": [2, 8]})");
    // A track 14 wide, less its kerb and half of a row of three.
    constexpr float Reach = 7 - 0.5f - 1.2f;
    for (const float side : {-1.0f, 1.0f}) {
        Tap("Play");
        Steer(side);
        RunTo(50);
        EXPECT_FLOAT_EQ(State().Anchor.x, side * Reach);
        ASSERT_EQ(State().Crowd, 3) << side;
        for (const Ref<Character>& member : Run().ActiveCrowd()) {
            EXPECT_LT(std::abs(member->Object().Position().x), 7 - 0.5f) << side;
        }

        // The row stands at 4.4, 5.3 and 6.2 from the middle. The gap spans 5 to 7, so two fall
        // and one stays.
        RunTo(70);
        EXPECT_EQ(State().Crowd, 1) << "those in line with the gap fall in, " << side;
        Release();
        PressKey("0");
    }
}

TEST_F(CrowdTest, TheKerbsAreWallsThatHoldRunnersThrownAgainstThem) {
    // A bumper slanted across the lane bounces the runners that steer into it towards the side, far past the reach of
    // their slots.
    LaunchLevel(R"({"is": "bumper", "at": [3, 30], "size": [1, 10], "turn": 60})", 30);
    Tap("Play");
    Steer(1);
    RunTo(60);
    EXPECT_EQ(State().Crowd, 30);
    for (const Ref<Character>& member : Run().ActiveCrowd()) EXPECT_LT(std::abs(member->Object().Position().x), 7);
}

TEST_F(CrowdTest, ARunnerThatFindsNoSlotKeepsWaitingUntilOneIsFree) {
    LaunchLevel(R"({"is": "recruits", "at": [5, 0]}, {"is": "enemies", "at": [0, 170]})", Tuning::FormationSlots, 200);
    Character& recruit = Runner(Tuning::FormationSlots);
    recruit.Object().SetPosition({5, 0, -70});
    Run().BeginGame();
    RunFrames(3);
    EXPECT_FALSE(recruit.IsRescued());

    // The crowd has taken every slot, and this death frees one.
    Runner(0).Kill();
    RunFrames(3);
    EXPECT_EQ(Run().ActiveCrowd().back(), &recruit);
}

TEST_F(CrowdTest, APooledRunnerTakesOnItsNewRoleAndSpareOnesAreHidden) {
    LaunchLevel(R"({"is": "enemies", "at": [0, 50]}, {"is": "gate", "at": [0, 10], "plus": 3})", 1);
    EXPECT_TRUE(Runner(1).Object().HasTag(Tags::Enemy));

    UseLevel("", 3);
    Run().SetLevelAndRestart(static_cast<int>(MapPlans().front().Levels.size()) + 1);
    ASSERT_TRUE(RunUntil([] { return !Run().IsRestarting(); }));

    // The runner that was an enemy is now one of a crowd of three, which leaves the fourth spare.
    EXPECT_FALSE(Runner(1).Object().HasTag(Tags::Enemy));
    EXPECT_TRUE(Runner(2).Object().IsActive());
    EXPECT_FALSE(Runner(3).Object().IsActive());
    Run().BeginGame();
    RunToTheEnd();
    EXPECT_EQ(State().Crowd, 3);
}

}  // namespace
}  // namespace Halvex
