/*
 * Runs small scenes through the physics engine frame by frame and compares positions, velocities
 * and events with values that can be worked out by hand. `Place`, `Body` and `Floor` set up the
 * objects, `Witness` records what a body is told, and `RunFrames` or `RunSeconds` lets time pass.
 * Changes to a body are made between frames and show their effect after the next run.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps events in the order they arrive, so a repeated or missing one shows when the list is
// compared. Only the latest collision's normal and velocity are kept.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { Seen.push_back("enter " + other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Seen.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Seen.push_back("hit " + collision.Other.Name());
        Normal = collision.Normal;
        RelativeVelocity = collision.RelativeVelocity;
    }

    std::vector<std::string> Seen;
    int Stays = 0;
    Vec3 Normal;
    Vec3 RelativeVelocity;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr RigidBody::Settings Weightless{.AngularDrag = 0, .UseGravity = false};

    // A frame lasts 0.02 s, which the tests count as one physics step.
    PhysicsTest() { FrameRate = 50; }

    SceneObject& Place(const std::string& name, Vec3 position) {
        SceneObject& object = Scene().AddChild(name);
        object.SetPosition(position);
        return object;
    }

    RigidBody& Body(const std::string& name, Vec3 position, Shape shape, const RigidBody::Settings& settings = {}) {
        SceneObject& object = Place(name, position);
        // Without friction a sliding body keeps the speed it was given, so distances can be
        // calculated.
        object.Add<Collider>(shape, Surface{.Friction = 0});
        return object.Add<RigidBody>(settings);
    }

    void Floor(float from, float to) {
        // The box is 2 high and centred at -1, which puts its top at y = 0. From -400 to 10 it is
        // 410 long with its centre at z = -195.
        Place("floor", {0, -1, (from + to) / 2}).Add<Collider>(Shape::Box({16, 2, to - from}));
    }
};

TEST_F(PhysicsTest, ACapsuleStandsStillAndRunsOverASeamWithoutHopping) {
    Floor(-400, 10);
    Floor(10, 400);
    // Half the height of 1.5 is 0.75, so the capsule's lowest point is the object's origin and a
    // standing runner has y = 0.
    RigidBody& runner = Body("runner", {3, 0, 0}, Shape::Capsule(0.3f, 1.5f, {0, 0.75f, 0}),
                             {.Constraints = BodyConstraints::Upright()});
    RunSeconds(1);
    EXPECT_EQ(runner.Object().Position().x, 3);
    EXPECT_EQ(runner.Object().Position().z, 0);

    for (int step = 0; step < 100; ++step) {
        // The vertical speed is passed through, so gravity and any bump at the seam still show.
        // 100 steps of 11 * 0.02 make 22, and the seam at z = 10 is crossed in the 46th.
        runner.SetVelocity({0, runner.Velocity().y, 11});
        RunFrames();
        ASSERT_NEAR(runner.Object().Position().y, 0, 0.005) << step;
    }
    EXPECT_NEAR(runner.Object().Position().z, 22, 0.01);
}

TEST_F(PhysicsTest, ForcesActInTheNextStepOnTopOfAVelocitySetAfterThem) {
    // With a mass of 4 and a step of 0.02 s, a force of 10 adds 10 / 4 * 0.02 = 0.05, an
    // acceleration of 10 adds 0.2 and an impulse of 10 adds 2.5, each to the speed of 1. Three
    // frames run, so a force that lasted longer than one step would show.
    const std::pair<ForceMode, float> cases[] = {
        {ForceMode::Force, 1.05f}, {ForceMode::Acceleration, 1.2f}, {ForceMode::Impulse, 3.5f}};
    for (const auto& [mode, speed] : cases) {
        // Earlier balls stay in the scene, so each gets its own height: 10.5, 12 and 35.
        RigidBody& ball = Body("ball", {0, 10 * speed, 0}, Shape::Sphere(0.1f), {.Mass = 4, .UseGravity = false});
        ball.AddForce({10, 0, 0}, mode);
        ball.SetVelocity({1, 0, 0});
        RunFrames(3);
        EXPECT_FLOAT_EQ(ball.Velocity().x, speed);
    }
}

TEST_F(PhysicsTest, OnlyAForceBesideTheCentreOfMassSpinsABodyAndNoFasterThanItsLimit) {
    RigidBody& box = Body("box", {}, Shape::Box(Vec3(1), {0, 2, 0}), Weightless);
    // The shape sits 2 above its object's origin. This push goes through the centre of mass, and
    // the later one passes 1 above it, which turns the box about x.
    box.AddForceAtPoint({0, 0, 5}, {0, 2, 0}, ForceMode::Impulse);
    RunFrames();
    EXPECT_NEAR(glm::length(box.AngularVelocity()), 0, 1e-4);

    box.SetMaxAngularSpeed(4);
    box.AddForceAtPoint({0, 0, 50}, {0, 3, 0}, ForceMode::Impulse);
    RunFrames();
    EXPECT_NEAR(box.AngularVelocity().x, 4, 0.01);
}

TEST_F(PhysicsTest, AFrozenBodyFollowsItsObjectAndFallsOnceFreed) {
    RigidBody& crate = Body("crate", {0, 5, 0}, Shape::Box(Vec3(1)), {.Constraints = BodyConstraints::Frozen()});
    RunFrames(5);
    crate.Object().SetPosition({4, 5, 0});
    RunFrames(5);
    EXPECT_EQ(crate.Object().Position(), Vec3(4, 5, 0));
    // The ray starts at y = 10 and there is no floor, so it can only hit the crate. This shows
    // that the collider moved along with the object.
    EXPECT_TRUE(Physics::Get().CastRay({4, 10, 0}, -Axis::Up, 10));

    crate.SetConstraints({});
    RunSeconds(1);
    EXPECT_LT(crate.Object().Position().y, 1);
}

TEST_F(PhysicsTest, BothSidesHearOfATriggerAndOfACollisionOnce) {
    RigidBody& ball = Body("ball", {}, Shape::Sphere(0.5f), Weightless);
    SceneObject& cart = Body("cart", {0, 0, 8}, Shape::Sphere(0.1f, {0, 9, 0}), {.Kinematic = true}).Object();
    cart.AddChild("bumper").Add<Collider>(Shape::Box({4, 4, 1}));
    // The sensor reaches from z = 2.5 to 3.5. The ball of radius 0.5 touches it while its centre
    // goes from 2 to 4, which at speed 10 takes 0.2 s or about 10 steps. It then meets the
    // bumper's face at 7.5.
    cart.AddChild("sensor").Add<Trigger>(Shape::Box({4, 4, 1}, {0, 0, -5}));
    auto& ballWitness = ball.Object().Add<Witness>();
    auto& cartWitness = cart.Add<Witness>();

    ball.SetVelocity({0, 0, 10});
    RunSeconds(2);

    // A trigger is named after the collider's own object, but a collision after the object of the
    // body, "cart" and not "bumper".
    EXPECT_THAT(ballWitness.Seen, ElementsAre("enter sensor", "exit sensor", "hit cart"));
    EXPECT_THAT(cartWitness.Seen, ElementsAre("enter ball", "exit ball", "hit ball"));
    EXPECT_NEAR(ballWitness.Stays, 10, 1);
    // The normal points from the listener towards the other body, and the relative velocity is the
    // other's as seen by the listener.
    EXPECT_EQ(ballWitness.Normal, Axis::Forward);
    EXPECT_EQ(cartWitness.Normal, -Axis::Forward);
    EXPECT_EQ(cartWitness.RelativeVelocity, Vec3(0, 0, 10));
}

TEST_F(PhysicsTest, LayersAndTheDetectionSwitchLetBodiesPassUnnoticed) {
    Floor(-5, 5);
    Place("sensor", {0, 1, 0}).Add<Trigger>(Shape::Box({16, 1, 16}));
    Physics::Get().SetLayersMeet(0, 5, false);
    RigidBody& ghost = Body("ghost", {-2, 3, 0}, Shape::Sphere(0.5f));
    RigidBody& numb = Body("numb", {2, 3, 0}, Shape::Sphere(0.5f));
    // Both bodies are simulated once before they change, so the new layer and switch must take
    // effect on bodies already in the world.
    RunFrames();
    ghost.Object().SetLayer(5);
    numb.SetDetectsCollisions(false);
    const auto witnesses = {&ghost.Object().Add<Witness>(), &numb.Object().Add<Witness>()};

    RunSeconds(2);

    for (const Witness* witness : witnesses) {
        EXPECT_THAT(witness->Seen, IsEmpty());
        EXPECT_LT(witness->Object().Position().y, -5);
    }
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOnTheirLayers) {
    Place("near", {0, 0, 5}).Add<Collider>(Shape::Box(Vec3(2)));
    SceneObject& far = Place("far", {0, 0, 10});
    far.SetLayer(3);
    far.Add<Collider>(Shape::Sphere(1));
    Physics& physics = Physics::Get();

    // The box has sides of 2 around z = 5, so its face is 4 away.
    EXPECT_NEAR(physics.CastRay({}, Axis::Forward, 20).value().Distance, 4, 0.01);
    EXPECT_EQ(&physics.CastRay({}, Axis::Forward, 20, 1 << 3).value().Collider.Object(), &far);
    // Box and sphere both end at x = 1, so a ray at x = 2 misses them. A sphere of 1.5 reaches
    // down to x = 0.5 and hits.
    EXPECT_FALSE(physics.CastRay({2, 0, 0}, Axis::Forward, 20));
    EXPECT_TRUE(physics.CastSphere({2, 0, 0}, 1.5f, Axis::Forward, 20));
    far.Destroy();
    EXPECT_FALSE(physics.CastRay({}, Axis::Forward, 20, 1 << 3));
}

TEST_F(PhysicsTest, AJointHoldsItsLengthAndItsSwingUntilItIsSwitchedOff) {
    auto& hook = Place("hook", {0, 10, 0}).Add<RigidBody>(RigidBody::Settings{.Kinematic = true});
    RigidBody& weight = Body("weight", {0, 7, 0}, Shape::Capsule(0.5f, 6));
    auto& joint = weight.Object().Add<Joint>(
        Joint::Settings{.ConnectedBody = hook, .Anchor = {0, 3, 0}, .Limits = Joint::Limits{.Swing = 20}});
    weight.SetVelocity({5, 0, 0});

    float widest = 0;
    for (int step = 0; step < 100; ++step) {
        RunFrames();
        widest = std::max(widest, weight.Object().Position().x);
        ASSERT_NEAR(glm::distance(weight.Object().Position(), hook.Object().Position()), 3, 0.15);
    }
    EXPECT_NEAR(widest, 3 * std::sin(Radians(20)), 0.25);

    joint.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(weight.Object().Position().y, 4);
}

TEST_F(PhysicsTest, APileFallsTheSameWayAgainOnceHistoryIsForgotten) {
    Floor(-20, 20);
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 12; ++i) crates.push_back(&Body("crate", {}, Shape::Box(Vec3(1))));

    const auto topple = [&] {
        float height = 0;
        for (RigidBody* crate : crates) {
            height += 1.1f;
            // Each crate is 1.1 higher than the last, 0.1375 further along x and turned 9.9
            // degrees more, so the stack leans and falls.
            crate->Object().SetPositionAndRotation({height / 8, height, 0}, Euler(0, height * 9, 0));
            crate->Stop();
        }
        // Comes after placing and stopping the crates, so nothing kept from the previous fall can
        // affect the next.
        Physics::Get().ForgetHistory();
        RunSeconds(3);
        std::vector<Vec3> positions;
        for (const RigidBody* crate : crates) positions.push_back(crate->Object().Position());
        return positions;
    };

    const std::vector<Vec3> first = topple();
    // Taking a crate out and putting it back disturbs the state between the two falls. The
    // positions must still match exactly, without a tolerance.
    crates[3]->Object().SetActive(false);
    RunFrames(7);
    crates[3]->Object().SetActive(true);
    EXPECT_EQ(topple(), first);
}

}  // namespace
}  // namespace Halvex
