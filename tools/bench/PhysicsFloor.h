#pragma once

#include <deque>

#include <btBulletDynamicsCommon.h>

namespace Halvex::Bench {

/// The yardstick for a frame: as many capsules as there are runners, steered to their slots on bare Bullet.
class PhysicsFloor {
public:
    explicit PhysicsFloor(int runners);

    void Step();

private:
    btVector3 Slot(int index) const;

    btBoxShape _groundShape;
    btCapsuleShape _runnerShape;
    btRigidBody _ground;
    std::deque<btRigidBody> _runners;
    int _steps = 0;

    // After the bodies, so that the world goes first.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace Halvex::Bench
