/*
 * Computes the contacts of spheres and capsules with boxes in closed form, in place of Bullet's
 * own algorithm for these pairs. Once registered, the maker creates one algorithm object for a
 * pair, which lives as long as Bullet keeps that pair. At each collision pass the round shape is
 * moved into the box's space, where the box is aligned with the axes, and up to three sphere
 * centres are tested against it. The results go back to world space and into the pair's manifold.
 */
#include "engine/physics/simulation/RoundOnBox.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Volume.h"

namespace Halvex {
namespace {

/// An edge counts only from this depth on, so that the edge of a flush floor is no kerb.
constexpr float EdgeDepth = 0.01f;

/// In the box's space.
Volume RoundVolume(const btCollisionShape& shape, const btTransform& placement) {
    Volume round{FromBullet(placement.getOrigin()), FromBullet(placement.getRotation())};
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        round.Radius = static_cast<const btSphereShape&>(shape).getRadius();
    } else {
        // Only spheres and capsules are registered with boxes, so what is no sphere is a capsule.
        // Its extent reaches from the middle to the centre of a cap and leaves out the radius.
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        round.Radius = capsule.getRadius();
        round.Extents[capsule.getUpAxis()] = capsule.getHalfHeight();
    }
    return round;
}

struct BoxContact {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

// For a centre inside the box or on its surface. The shallowest axis wins, and y wins ties.
// Extents (4, 0.5, 4), centre (3.75, 0.25, 0) and radius 0.5 give depths (0.25, 0.25, 4), so the
// normal is (0, 1, 0), the point (3.75, 0.5, 0) and the distance -0.75.
BoxContact ThroughNearestFace(Vec3 extents, Vec3 center, float radius) {
    const Vec3 depths = extents - glm::abs(center);
    const int axis = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x < depths.z ? 0 : 2;
    BoxContact contact{center, {}, -depths[axis] - radius};
    contact.Normal[axis] = center[axis] < 0 ? -1 : 1;
    contact.Point[axis] = contact.Normal[axis] * extents[axis];
    return contact;
}

std::optional<BoxContact> SphereOnBox(Vec3 extents, Vec3 center, float radius) {
    const Vec3 nearest = glm::clamp(center, -extents, extents);
    const Vec3 away = center - nearest;
    // One side passed means that a face is nearest, two an edge, three a corner. With none passed,
    // the offset is zero and gives no direction for a normal.
    const int sidesPassed = (away.x != 0) + (away.y != 0) + (away.z != 0);
    if (sidesPassed == 0) return ThroughNearestFace(extents, center, radius);

    const float length = glm::length(away);
    // With a radius of 0.5, an edge 0.495 away is passed over, while one 0.48 away gives a
    // distance of -0.02. Faces are reported at any distance, and Bullet drops those too far off.
    if (sidesPassed > 1 && length > radius - EdgeDepth) return std::nullopt;
    return BoxContact{nearest, away / length, length - radius};
}

class RoundOnBox : public btCollisionAlgorithm {
public:
    RoundOnBox(const btCollisionAlgorithmConstructionInfo& info, bool boxIsFirst)
        : btCollisionAlgorithm(info), _boxIsFirst(boxIsFirst) {}

    ~RoundOnBox() override {
        if (_manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper& boxSide = _boxIsFirst ? *first : *second;
        const btCollisionObjectWrapper& roundSide = _boxIsFirst ? *second : *first;
        if (!_manifold) {
            // The round shape is always the manifold's first body, whatever order Bullet passes
            // them in. Bullet compares the manifold's bodies with those of the result and swaps
            // the points itself if they differ.
            _manifold = m_dispatcher->getNewManifold(roundSide.getCollisionObject(), boxSide.getCollisionObject());
        }
        result->setPersistentManifold(_manifold);

        const btTransform& toWorld = boxSide.getWorldTransform();
        const auto& boxShape = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());
        const Volume box{.Extents = FromBullet(boxShape.getHalfExtentsWithMargin())};
        const Volume round =
            RoundVolume(*roundSide.getCollisionShape(), toWorld.inverseTimes(roundSide.getWorldTransform()));

        const auto touchAt = [&](Vec3 center) {
            if (const auto contact = SphereOnBox(box.Extents, center, round.Radius)) {
                result->addContactPoint(toWorld.getBasis() * ToBullet(contact->Normal),
                                        toWorld * ToBullet(contact->Point), contact->Distance);
            }
        };
        touchAt(round.NearestTo(box));
        if (round.Extents != Vec3(0)) {
            // A capsule that lies on the box rests on both of its ends.
            touchAt(round.Center + round.Rotation * round.Extents);
            touchAt(round.Center - round.Rotation * round.Extents);
        }
        // The manifold keeps points from earlier steps; this updates their distances and removes
        // those that have come apart.
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

private:
    bool _boxIsFirst;
    btPersistentManifold* _manifold = nullptr;
};

struct RoundOnBoxMaker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper*) override {
        // Bullet destroys an algorithm by calling its destructor and handing the memory back to
        // the dispatcher, so the memory has to come from there and not from plain new.
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundOnBox));
        return new (memory) RoundOnBox(info, first->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE);
    }
};

}  // namespace

void UseExactBoxContacts(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps just the pointer, so the maker has to outlive it. Having no state, one
    // maker can serve several dispatchers.
    static RoundOnBoxMaker maker;
    for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        // Bullet looks algorithms up by the ordered pair of shape types, so both orders are
        // needed.
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &maker);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &maker);
    }
}

}  // namespace Halvex
