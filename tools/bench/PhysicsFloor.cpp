/*
 * Moves capsules after slots that advance at a steady speed, with one Bullet step for each call.
 * The pull grows with the distance, so a runner one unit behind its slot already moves at the
 * slot's speed.
 */
#include "bench/PhysicsFloor.h"

#include "content/run/Tuning.h"
#include "engine/device/Clock.h"

namespace Halvex::Bench {
namespace {

constexpr float Speed = 11;
constexpr float Radius = 0.3f;
constexpr float Height = 1.5f;
constexpr int GroundGroup = 1;
constexpr int RunnerGroup = 2;

}  // namespace

// Bullet's capsule height leaves out the round ends: 1.5 - 2 * 0.3 = 0.9.
PhysicsFloor::PhysicsFloor(int runners)
    : _groundShape({9, 1, 300}), _runnerShape(Radius, Height - 2 * Radius), _ground(0, nullptr, &_groundShape) {
    _world.setGravity({0, -25, 0});
    _ground.getWorldTransform().setOrigin({0, -1, 200});
    _world.addRigidBody(&_ground, GroundGroup, RunnerGroup);

    for (int i = 0; i < runners; ++i) {
        // The world keeps pointers to the bodies, and a deque does not move them as it grows.
        btRigidBody& runner = _runners.emplace_back(1, nullptr, &_runnerShape);
        runner.getWorldTransform().setOrigin(Slot(i));
        runner.setFriction(0);
        runner.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&runner, RunnerGroup, GroundGroup);
    }
}

void PhysicsFloor::Step() {
    ++_steps;
    int index = 0;
    for (btRigidBody& runner : _runners) {
        btVector3 velocity = (Slot(index++) - runner.getCenterOfMassPosition()) * Speed;
        velocity.setY(runner.getLinearVelocity().y());
        runner.setLinearVelocity(velocity);
    }
    // With zero substeps, Bullet takes one step of exactly this length.
    _world.stepSimulation(Clock::StepLength, 0);
}

btVector3 PhysicsFloor::Slot(int index) const {
    // Runner 7 stands in the middle, 6 slot depths behind the front.
    const float front = static_cast<float>(_steps) * Clock::StepLength * Speed;
    return {static_cast<float>(index % 3 - 1) * Tuning::SlotWidth, Height / 2,
            front - static_cast<float>(index - index % 3) * Tuning::SlotDepth};
}

}  // namespace Halvex::Bench
