/*
 * Puts level pieces such as hazards, gates, cannons, gems, blocks, pucks and cars on a short track
 * and checks what they do to the crowd and how they come back. Most tests launch a level from
 * JSON, look the piece up by its component, begin the game and run to a distance or for some
 * seconds. Several then restart within the same test, because a piece has to return to its first
 * state without the level being built again.
 */
#include "core/config/ConfigFinder.h"
#include "core/startup/SceneNames.h"
#include "engine/device/Window.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "gameplay/RunTest.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/levels/ObjectPlacer.h"
#include "gameplay/props/Cannon.h"
#include "gameplay/props/Collectable.h"
#include "gameplay/props/Obstacle.h"
#include "gameplay/props/Ornaments.h"
#include "gameplay/props/Pusher.h"
#include "gameplay/puck/Puck.h"
#include "gameplay/puck/PuckController.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehicleDamage.h"

namespace Halvex {
namespace {

class PieceTest : public RunTest {};

struct Hazard {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Piece;
    bool LosesTheLevel;
};

class HazardTest : public RunTest, public testing::WithParamInterface<Hazard> {};

// Each reaches the right-hand file of the crowd only.
const Hazard Hazards[] = {
    {"Wall", R"({"is": "wall", "at": [2.9, 15]})", false},
    {"Spinner", R"({"is": "spinner", "at": [3.7, 15], "speed": 720})", false},
    {"Car", R"({"is": "car", "at": [2, 15]})", false},
    {"Cannon", R"({"is": "cannon", "at": [1.5, 25], "every": 0.3})", false},
    {"Gap", R"({"is": "gap", "at": [3, 15], "size": [5.2, 12]})", false},
    {"Pit", R"({"is": "pit", "at": [3, 15], "size": [5.2, 12]})", true},
};

TEST_P(HazardTest, CostsRunnersOrTheLevel) {
    LaunchLevel(GetParam().Piece, 12, 50);
    Run().BeginGame();
    RunToTheEnd();

    EXPECT_EQ(State().Failed, GetParam().LosesTheLevel);
    // Some must survive and some must fall, even where the level is lost.
    EXPECT_GT(State().Crowd, 0);
    EXPECT_LT(State().Crowd, 12);
}

INSTANTIATE_TEST_SUITE_P(Each, HazardTest, testing::ValuesIn(Hazards),
                         [](const auto& test) { return test.param.Name; });

TEST_F(PieceTest, ABumperKeepsTheCrowdOnTheTrackWhereAnOpenEdgeDoesNot) {
    // Only a hole takes the kerb, and the wall along it, away.
    LaunchLevel(R"({"is": "bumper", "at": [6.5, 20], "size": [1, 40]}, {"is": "gap", "at": [6, 55], "size": [4, 10]})");
    Run().BeginGame();
    Steer(1);
    RunTo(13);
    // The bumper runs from z = 0 to 40, so at 36 the crowd is still beside it; the gap from 50 to
    // 60 takes the kerb away.
    Steer(0);
    RunTo(36);
    EXPECT_EQ(State().Crowd, 3);

    RunToTheEnd();
    EXPECT_TRUE(State().Failed);
}

TEST_F(PieceTest, AGateCopiesAKickedBallAndAResetLeavesOnlyTheFirstInItsPlace) {
    LaunchLevel(R"({"is": "ball", "at": [0, 12]}, {"is": "gate", "at": [0, 20], "width": 13, "times": 3, "upTo": 1})",
                6);
    const Obstacle& ball = *All<Obstacle>().front();
    const Vec3 start = ball.Object().Position();
    const Color color = ball.MeshRenderer().Tint;

    Run().BeginGame();
    RunTo(30);
    // Times 3 for one ball gives the first and two copies.
    EXPECT_EQ(All<Obstacle>().size(), 3);
    EXPECT_NE(All<Obstacle>().back()->MeshRenderer().Tint, color);

    Run().RestartGame();
    RunSeconds(0.5);
    EXPECT_EQ(All<Obstacle>().size(), 1);
    EXPECT_EQ(ball.Object().Position(), start);
    EXPECT_EQ(ball.MeshRenderer().Tint, color);
    EXPECT_FALSE(ball.HasGoneThroughGate());
}

TEST_F(PieceTest, ACannonFiresOnlyDuringPlayAndUsesItsBallsAgainAtFullSize) {
    LaunchLevel(R"({"is": "cannon", "at": [5, 60], "every": 1, "speed": 10, "range": 10})");
    RunSeconds(1.5);
    EXPECT_TRUE(All<RePooler>().empty());

    Run().BeginGame();
    RunSeconds(3.2);
    // Three shots are due by 3.2 seconds, yet two balls are enough: each crosses its range of 10
    // at speed 10 in a second and can then be fired again.
    EXPECT_EQ(All<RePooler>().size(), 2);
    EXPECT_EQ(All<RePooler>().back()->Object().LocalScale(), Vec3(1));

    Run().RestartGame();
    RunSeconds(1.5);
    EXPECT_TRUE(LevelObject().GetAllInChildren<RePooler>().empty());
}

TEST_F(PieceTest, AGemIsCollectedOnceAndComesBackWhole) {
    LaunchLevel(R"({"is": "gem", "at": [0, 10]})", 6);
    const Collectable& gem = *All<Collectable>().front();
    Run().BeginGame();
    RunTo(15);

    int collected = 0;
    for (const Ref<Character>& member : Run().ActiveCrowd()) collected += member->Collected();
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(gem.Object().FindChild("Shards")->IsActive());

    Run().RestartGame();
    // No frame is run first: the restart itself must restore the gem.
    EXPECT_FALSE(gem.Collected());
    EXPECT_TRUE(gem.Object().FindChild("Model")->IsActive());
    EXPECT_FALSE(gem.Object().FindChild("Shards")->IsActive());
}

TEST_F(PieceTest, PushingTheBlockHomeWinsAndCostsNobodyInAnyAttempt) {
    LaunchLevel(R"({"is": "block", "at": [0, 15], "pushers": 9})", 12, 40);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run().BeginGame();
        RunTo(25);
        EXPECT_TRUE(Runner(0).IsPushing());
        RunToTheEnd();
        EXPECT_LT(Runner(0).Object().Position().z, 39);
        RunSeconds(2);

        EXPECT_TRUE(State().Won);
        EXPECT_EQ(State().Crowd, 12);
        // The nine pushers follow the 12 of the crowd, so this is the last of them, at index 20.
        EXPECT_FALSE(Runner(12 + 8).Alive());
        Run().RestartGame();
    }
}

TEST_F(PieceTest, TheJoystickDrivesThePuckOnlyWhileItIsAheadOfThePlayerAndStopsItAtRest) {
    LaunchLevel(R"({"is": "puck", "at": [0, 80]})", 3, 120);
    const SceneObject& puck = All<Puck>().front()->Object();
    const float speed = ConfigFinder::Instance()->PlayerConfig()->MovementSpeed;
    // Where the puck goes in half a second with the joystick held there.
    const auto drive = [&](Vec2 joystick) {
        // Pixels count downwards from the top, so an upward push subtracts from y.
        Move(Thumb + Vec2(joystick.x, -joystick.y) * XYInputHandler::Radius);
        RunFrames(2);
        const Vec3 from = puck.Position();
        RunSeconds(0.5);
        return puck.Position() - from;
    };
    Run().BeginGame();
    Press(Thumb);

    // The vector (0.6, 0.8) has length 1, so the puck should go at full speed for half a second.
    // The two frames that drive runs first let the new input take hold before the distance is
    // measured.
    EXPECT_LT(glm::distance(drive({0.6f, 0.8f}), Vec3(0.6f, 0, 0.8f) * speed * 0.5f), 0.1f);
    EXPECT_LT(glm::length(drive({0, 0})), 1e-3f);
    EXPECT_EQ(All<Puck>().front()->Rigidbody().Velocity(), Vec3(0));

    ASSERT_TRUE(RunUntil([&] { return State().Player.z > puck.Position().z; }));
    EXPECT_LT(glm::length(drive({0, 1})), 1e-3f) << "behind the player";
}

TEST_F(PieceTest, ThePuckDrivenAheadClearsTheWayUntilItsLineAndIsBackForTheNextAttempt) {
    UseLevel(R"({"is": "enemies", "at": [0, 45], "count": 4}, {"is": "puck", "at": [0, 60]})");
    Launch();
    const SceneObject& puck = All<Puck>().front()->Object();
    const Vec3 start = puck.Position();

    Run().BeginGame();
    Press(Thumb);
    Move(Thumb - Vec2(0, XYInputHandler::Radius));
    RunTo(45);
    // The crowd is where the enemies stood and has lost nobody, as the puck went first.
    EXPECT_EQ(State().Crowd, 3);
    RunTo(65);
    EXPECT_FALSE(puck.IsActive());

    Release();
    Run().RestartGame();
    RunFrames(5);
    EXPECT_TRUE(puck.IsActive());
    EXPECT_LT(glm::distance(puck.Position(), start), 1e-3);
}

TEST_F(PieceTest, ThePointerAimsThePuckFromTheMiddleAndFromAboveTheLowestFifth) {
    LaunchLevel(R"({"is": "puck", "at": [0, 60]})");
    const PuckController& controller = *Service<PuckController>::Get();
    Run().BeginGame();
    EXPECT_EQ(controller.GetPosition(), Vec3(0));

    Press(Thumb);
    // Shares count from the top left. 0.4 of the width off the middle gives 2; 0.3 down lies 0.5
    // above the line at 0.8 and gives 1, while 0.9 is below that line and gives 0.
    for (const auto& [share, goal] : {std::pair(Vec2(0.9f, 0.9f), Vec3(2, 0, 0)), {{0.1f, 0.3f}, {-2, 0, 1}}}) {
        Move(share * Vec2(Window::Get().PixelSize()));
        RunFrames(2);
        EXPECT_LT(glm::distance(controller.GetPosition(), goal), 0.01f);
    }
}

TEST_F(PieceTest, ACarDrivesOnlyWithTractionAndTurnsFasterWithIt) {
    LaunchLevel(R"({"is": "car", "at": [4, 20]})");
    Vehicle& car = *All<Vehicle>().front();
    Run().BeginGame();
    const auto turnFor = [&car](Vec3 direction) {
        const Vec3 before = car.Object().Forward();
        // Each call turns the car by one step, 2 degrees without an occupant and 4 with one.
        car.MoveInDirection(direction);
        return std::abs(SignedAngle(before, car.Object().Forward(), Axis::Up));
    };

    EXPECT_NEAR(turnFor(Axis::Right), 2, 0.01);
    RunFrames(2);
    EXPECT_NEAR(car.Speed(), 0, 0.01);

    car.SetOccupied(true);
    RunFrames();
    EXPECT_NEAR(turnFor(Axis::Right), 4, 0.01);
    EXPECT_TRUE(car.HasTraction());
    // Physics makes 50 steps a second, so the next frame holds one whole step, enough to give the
    // car speed.
    SetFrameRate(50);
    RunFrames();
    EXPECT_LT(car.RigidBody().Velocity().z, -0.1);
}

TEST_F(PieceTest, ACarBlowsUpTenSecondsAfterTheKnockThatExceedsItsHealth) {
    LaunchLevel(R"({"is": "car", "at": [4, 20]})");
    const Vehicle& car = *All<Vehicle>().front();
    VehicleDamage& damage = car.VehicleDamage();
    const auto knock = [&](float speed) {
        Collider& collider = *All<Collider>().front();
        damage.OnCollisionEnter({nullptr, collider.Object(), {}, {}, {speed, 0, 0}});
    };

    knock(10);
    // Exactly the health is not yet too much. The knock of 10 before it does not count, and the 50
    // comes after the limit is passed, so the total is the health + 10.5.
    knock(static_cast<float>(car.Health()));
    EXPECT_FALSE(damage.MaxDamageReached());
    knock(10.5f);
    knock(50);
    EXPECT_EQ(damage.DamageTaken(), car.Health() + 10.5);

    RunSeconds(9.9);
    EXPECT_FALSE(damage.Exploded());
    RunSeconds(0.2);
    EXPECT_TRUE(damage.Exploded() && !car.Drivable());
    Run().RestartGame();
    EXPECT_TRUE(!damage.Exploded() && car.Drivable());
}

TEST_F(PieceTest, OnlyADragThatBeginsOnAnObjectTurnsIt) {
    LaunchLevel("");
    // The object is placed through the camera's view, which has to be at rest by then or the drag
    // from the middle could miss it.
    RunSeconds(2);
    SceneObject& object = LevelObject().AddChild("Exhibit");
    object.SetPosition(Run().CameraController()->Camera().ViewportToWorld({0.5f, 0.5f, 5}));
    object.Add<Collider>(Shape::Sphere(0.5f));
    object.Add<Rotate3DObject>();
    RunFrames(2);
    const Vec2 center = Vec2(Window::Get().PixelSize()) / 2.0f;

    // The miss comes first, as angles are taken from the world's forward and would keep an earlier
    // turn. A drag of 20 pixels to the right turns the object by 1.5 degrees, or 0.075 a pixel.
    for (const auto& [start, degrees] : {std::pair(center - Vec2(0, 200), 0.0f), {center, -1.5f}}) {
        Press(start);
        RunFrames();
        Move(start + Vec2(20, 0));
        RunFrames();
        Release();
        RunFrames();
        EXPECT_NEAR(SignedAngle(Axis::Forward, object.Forward(), Axis::Up), degrees, 0.01);
    }
}

TEST_F(PieceTest, ALevelsTimerWaitsForTheGameAndThenHides) {
    RunFrames();
    // Placed in the loading scene, which exists before the launch, so that the timer can be seen
    // waiting.
    SceneObject& timer = Scenes::Get().Find(SceneNames::Loading)->AddChild("Timer");
    timer.Add<LevelTimer>();
    RunFrames();
    EXPECT_TRUE(timer.IsActive());

    Launch();
    EXPECT_FALSE(timer.IsActive());
}

}  // namespace
}  // namespace Halvex
