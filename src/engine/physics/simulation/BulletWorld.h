#pragma once

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Physics.h"

namespace Halvex {

class Contacts;
class LayerMatrix;

/// Bullet's world with the parts that it is made of, and so everything that remembers earlier steps.
class BulletWorld : private btOverlapFilterCallback {
public:
    BulletWorld(btCollisionConfiguration& configuration, const LayerMatrix& layers, Vec3 gravity);

    btDynamicsWorld& Dynamics() { return _dynamics; }

    /// Call it before the bodies learn their new velocities: impacts are measured by the old ones.
    void GatherTouches(Contacts& contacts) const;
    /// A ray when the radius is 0.
    std::optional<CastHit> Cast(Vec3 from, Vec3 to, float radius, uint32_t layers) const;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    const LayerMatrix& _layers;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics;
};

}  // namespace Halvex
