/*
 * Ties two simulated bodies together with a Bullet constraint that lasts as long as the object. A
 * joint with limits becomes a cone twist constraint, and one without becomes a plain ball joint.
 * Both hold the connected body first and the joint's own body second, with pivots measured from
 * the centres of mass.
 */
#include "engine/physics/simulation/SimulatedJoint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// Bullet takes a narrower limit for no limit at all.
constexpr float NarrowestLimit = 3;

// Anchors are in the object's unscaled space. An anchor of (0, 1, 0) at scale 2 with an offset of
// (0, 0.5, 0) gives (0, 1.5, 0).
Vec3 FromCenterOfMass(const SimulatedBody& body, Vec3 localPoint) {
    return localPoint * body.Subject()->Object().WorldPose().Scale - body.Shape().Offset();
}

}  // namespace

SimulatedJoint::SimulatedJoint(btDynamicsWorld& world, Joint& joint, SimulatedBody& own, SimulatedBody& connected)
    : _world(world), _joint(joint), _own(own), _connected(connected) {
    const Joint::Settings& settings = joint._settings;
    const Vec3 ownPivot = FromCenterOfMass(own, settings.Anchor);
    const Vec3 connectedPivot = FromCenterOfMass(connected, joint._connectedAnchor);

    if (settings.Limits) {
        // Bullet twists about the x axis of a joint's frame.
        const Quat frame = FromToRotation(Axis::Right, settings.Axis);
        // The two frames coincide when the own body's rotation relative to the connected one
        // equals the rest rotation, so swing and twist are measured from that pose.
        auto cone = std::make_unique<btConeTwistConstraint>(connected.Bullet(), own.Bullet(),
                                                            ToBullet(connectedPivot, joint._restRotation * frame),
                                                            ToBullet(ownPivot, frame));
        // A swing of 1 degree is raised to 3, while 45 stays as it is. Using it for both swing
        // axes makes the cone round.
        const float swing = Radians(std::max(settings.Limits->Swing, NarrowestLimit));
        cone->setLimit(swing, swing, Radians(std::max(settings.Limits->Twist, NarrowestLimit)));
        _constraint = std::move(cone);
    } else {
        _constraint = std::make_unique<btPoint2PointConstraint>(connected.Bullet(), own.Bullet(),
                                                                ToBullet(connectedPivot), ToBullet(ownPivot));
    }
    // The flag stops the two linked bodies from colliding with each other.
    world.addConstraint(_constraint.get(), true);
}

// The constraint leaves the world before its memory is freed. Both bodies are woken, as a sleeping
// one would stay hanging where the joint had held it.
SimulatedJoint::~SimulatedJoint() {
    _world.removeConstraint(_constraint.get());
    _own.Bullet().activate();
    _connected.Bullet().activate();
}

const Ref<RigidBody>& SimulatedJoint::ConnectedBody(const Joint& joint) {
    return joint._settings.ConnectedBody;
}

void SimulatedJoint::PrepareStep() {
    // Moving a kinematic body wakes what it touches, but not what hangs from it.
    if (!_connected.IsDynamic()) _own.Bullet().activate();
}

}  // namespace Halvex
