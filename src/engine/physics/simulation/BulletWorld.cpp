/*
 * Wraps Bullet's dynamics world: sets it up, decides which pairs may collide, reads touches out of
 * it and casts rays and spheres through it. Bullet's objects lead back to a `SimulatedBody`, and a
 * part index from Bullet then leads to the collider that was hit or touched. The same lookup
 * serves casts and contacts.
 */
#include "engine/physics/simulation/BulletWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/physics/simulation/RoundOnBox.h"
#include "engine/physics/simulation/SimulatedBody.h"

namespace Halvex {
namespace {

/// Slower impacts do not bounce, or nothing would come to rest.
constexpr float SlowestBounce = 2;

// Replaces Bullet's own rule, which multiplies the two values, so that a bouncy ball also bounces
// off a floor with a restitution of 0.
btScalar BouncierOf(const btCollisionObject* first, const btCollisionObject* second) {
    return std::max(first->getRestitution(), second->getRestitution());
}

Vec3 VelocityOf(const SimulatedBody& body) {
    // Scenery has no body and counts as standing still.
    return body.Body() ? body.Body()->Velocity() : Vec3(0);
}

/// Bullet's closest-hit callbacks do not keep which part of a shape was hit.
template <class Closest, class Result>
struct PartRecorder : Closest {
    using Closest::Closest;

    btScalar addSingleResult(Result& result, bool normalInWorldSpace) override {
        // Bullet offers no hit that is farther than the closest so far, so the last part recorded
        // belongs to the final hit. A shape that is not made of parts may come without this
        // information, and its only collider is number 0.
        Part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return Closest::addSingleResult(result, normalInWorldSpace);
    }

    std::optional<CastHit> Hit(const btCollisionObject* object, float length) const {
        if (!this->hasHit()) return std::nullopt;
        // The fraction is a share of the whole cast: 0.25 on a length of 8 gives a distance of 2.
        return CastHit{SimulatedBody::Of(object).ColliderAt(Part), FromBullet(this->m_hitPointWorld),
                       FromBullet(this->m_hitNormalWorld), this->m_closestHitFraction * length};
    }

    int Part = 0;
};

using RayCast = PartRecorder<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using SphereCast = PartRecorder<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

}  // namespace

BulletWorld::BulletWorld(btCollisionConfiguration& configuration, const LayerMatrix& layers, Vec3 gravity)
    : _layers(layers), _dispatcher(&configuration), _dynamics(&_dispatcher, &_broadphase, &_solver, &configuration) {
    // This is a global of Bullet's and holds for every Bullet world in the process.
    gCalculateCombinedRestitutionCallback = BouncierOf;
    UseExactBoxContacts(_dispatcher);
    // Bullet keeps this pointer, so the object must stay at its address as long as the pair cache
    // is in use.
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Bullet then refreshes the bounding boxes of active objects only. One that is moved while
    // inactive needs its box updated separately, or casts and collisions look for it in the old
    // place.
    _dynamics.setForceUpdateAllAabbs(false);
    // Contacts are then solved in an order that bodies elsewhere in the world have no say in.
    _dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _dynamics.setGravity(ToBullet(gravity));
    _dynamics.getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
}

void BulletWorld::GatherTouches(Contacts& contacts) const {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist while only the bounding boxes overlap; without a contact point
        // there is no touch.
        if (manifold.getNumContacts() == 0) continue;

        // One point stands for the whole manifold, so each manifold adds a single touch however
        // many points it has.
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const SimulatedBody& first = SimulatedBody::Of(manifold.getBody0());
        const SimulatedBody& second = SimulatedBody::Of(manifold.getBody1());
        // Bullet's normal points from the second object towards the first. It is negated to point
        // into the second, which matches the velocity, taken as the second's less the first's.
        contacts.AddTouch({first.ColliderAt(point.m_index0), first.Body()},
                          {second.ColliderAt(point.m_index1), second.Body()},
                          {FromBullet(point.getPositionWorldOnB()), -FromBullet(point.m_normalWorldOnB),
                           VelocityOf(second) - VelocityOf(first)});
    }
}

std::optional<CastHit> BulletWorld::Cast(Vec3 from, Vec3 to, float radius, uint32_t layers) const {
    // Without a length there is no direction to cast in.
    if (from == to) return std::nullopt;

    if (radius == 0) {
        RayCast cast(ToBullet(from), ToBullet(to));
        // The conversion keeps the bits, so a mask with all layers set becomes -1 and still
        // matches each of them.
        cast.m_collisionFilterMask = static_cast<int>(layers);
        _dynamics.rayTest(ToBullet(from), ToBullet(to), cast);
        return cast.Hit(cast.m_collisionObject, glm::distance(from, to));
    }

    // The sphere may live on the stack, as Bullet needs it only during the sweep.
    const btSphereShape sphere(radius);
    SphereCast cast(ToBullet(from), ToBullet(to));
    cast.m_collisionFilterMask = static_cast<int>(layers);
    _dynamics.convexSweepTest(&sphere, ToBullet(from, {}), ToBullet(to, {}), cast);
    return cast.Hit(cast.m_hitCollisionObject, glm::distance(from, to));
}

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const SimulatedBody& a = SimulatedBody::Of(first->m_clientObject);
    const SimulatedBody& b = SimulatedBody::Of(second->m_clientObject);
    // A pair in which neither body is dynamic is turned away here, before any contact is worked
    // out for it.
    return _layers.Meet(a.Layer(), b.Layer()) && a.IsSolid() && b.IsSolid() && (a.IsDynamic() || b.IsDynamic());
}

}  // namespace Halvex
