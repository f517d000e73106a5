/*
 * Keeps one Bullet rigid body in line with a RigidBody and its colliders, or with a single
 * collider of the scenery. Before a step, FollowObject() copies outside moves into Bullet and
 * PrepareStep() turns the gathered pushes into velocities; after it, FinishStep() writes
 * velocities and pose back. Bullet places a body by its centre of mass and the scene by the
 * object's origin, so the shape's offset is applied on each crossing. The pose version tells moves
 * made here from those made elsewhere.
 */
#include "engine/physics/simulation/SimulatedBody.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/device/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float SleepSpeed = 0.15f;
constexpr float SleepAngularSpeed = 0.4f;

// A child with a RigidBody of its own is skipped with all that is below it, as those colliders
// belong to that body. The object's own colliders come before those of its children.
void GatherColliders(const SceneObject& object, std::vector<Ref<Collider>>& found) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsRunning() && !collider->IsTrigger()) found.emplace_back(collider);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !child->Get<RigidBody>()) GatherColliders(*child, found);
    }
}

std::vector<Ref<Collider>> CollidersOf(Component& subject) {
    if (auto* scenery = dynamic_cast<Collider*>(&subject)) return {scenery};
    std::vector<Ref<Collider>> found;
    GatherColliders(subject.Object(), found);
    return found;
}

Vec3 Freedom(glm::bvec3 frozen) {
    return Vec3(glm::not_(frozen));
}

// Dividing keeps the direction however strong the drag is, where subtracting could turn the
// velocity round. A drag of 2 over a step of 0.02 would keep 1 / 1.04, about 0.96.
float KeptAgainst(float drag) {
    return 1 / (1 + drag * Clock::StepLength);
}

}  // namespace

// The order of the member declarations matters: the shape is built from the colliders, and the
// Bullet body from the shape. The body starts with no mass and so is static until SetUpMotion()
// says otherwise. Motion and placement are set before it joins the world, because Bullet reads its
// flags and gravity setting on joining.
SimulatedBody::SimulatedBody(btDynamicsWorld& world, Component& subject)
    : _world(world),
      _subject(subject),
      _body(dynamic_cast<RigidBody*>(&subject)),
      _colliders(CollidersOf(subject)),
      _shape(subject.Object().WorldPose(), _colliders),
      _bullet(0, nullptr, &_shape.Whole()),
      _solid(!_colliders.empty() && (!_body || _body->DetectsCollisions())) {
    for (const SceneObject* above = subject.Object().Parent(); above; above = above->Parent()) ++_depth;

    _bullet.setUserPointer(this);
    // The first collider lends its surface to the whole body. With the square root, two surfaces
    // of friction 0.36 give 0.6 * 0.6 = 0.36 again.
    if (_solid) {
        // Bullet multiplies the two frictions of a contact.
        _bullet.setFriction(std::sqrt(_colliders.front()->Surface().Friction));
        _bullet.setRestitution(_colliders.front()->Surface().Bounce);
    }
    if (_body) SetUpMotion();
    Place();
    // Place() leaves a new kinematic body with the world's origin as its last placement, and
    // Bullet would take the way from there for a huge velocity in the first step.
    _bullet.setInterpolationWorldTransform(_bullet.getWorldTransform());
    JoinWorld();
}

SimulatedBody::~SimulatedBody() {
    _world.removeRigidBody(&_bullet);
}

const SimulatedBody& SimulatedBody::Of(const void* bulletObject) {
    return *static_cast<const SimulatedBody*>(static_cast<const btCollisionObject*>(bulletObject)->getUserPointer());
}

// Clamping turns the -1 that Bullet may give for a shape without parts into 0. There must be at
// least one collider.
Collider& SimulatedBody::ColliderAt(int part) const {
    return *_colliders[std::clamp<int>(part, 0, static_cast<int>(_colliders.size()) - 1)];
}

void SimulatedBody::FollowObject() {
    const SceneObject& object = _subject->Object();
    // Bullet fixes the collision group when a body is added, so a new layer takes a removal and a
    // new start.
    if (object.Layer() != _layer) {
        _world.removeRigidBody(&_bullet);
        JoinWorld();
    }
    if (object.PoseVersion() == _poseVersion) return;
    Place();
    _bullet.activate();
    // Casts may come before the next step, and they find bodies by these bounds.
    _world.updateSingleAabb(&_bullet);
}

void SimulatedBody::PrepareStep() {
    if (!_body) return;
    RigidBody& body = *_body;
    // The pushes are taken even from a body that cannot move, or they would pile up and all act at
    // once when it is freed.
    const RigidBody::Pushes pushes = std::exchange(body._pushes, {});
    if (!_dynamic) return;
    if (std::exchange(body._disturbed, false)) _bullet.activate();

    const RigidBody::Settings& settings = body._settings;
    const Vec3 velocity = (body._velocity + pushes.VelocityChange) * KeptAgainst(settings.Drag);
    body._velocity = velocity * Freedom(settings.Constraints.Position);

    const Vec3 toCenter = body.Object().Rotation() * _shape.Offset();
    // Moves the angular impulse from the object's origin to the centre of mass. With the centre at
    // (0, 1, 0) and an impulse of (2, 0, 0), the cross product is (0, 0, -2), so (0, 0, 2) is
    // added.
    const Vec3 angularImpulse = pushes.AngularImpulse - glm::cross(toCenter, pushes.OffCenterImpulse);
    Vec3 spin = body._angularVelocity + pushes.AngularVelocityChange +
                FromBullet(_bullet.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
    spin *= KeptAgainst(settings.AngularDrag) * Freedom(settings.Constraints.Rotation);
    const float angularSpeed = glm::length(spin);
    if (angularSpeed > settings.MaxAngularSpeed) spin *= settings.MaxAngularSpeed / angularSpeed;

    _bullet.setLinearVelocity(ToBullet(body._velocity));
    _bullet.setAngularVelocity(ToBullet(spin));
}

void SimulatedBody::FinishStep() {
    if (!_body) return;
    _body->_velocity = FromBullet(_bullet.getLinearVelocity());
    _body->_angularVelocity = FromBullet(_bullet.getAngularVelocity());

    // A sleeper is put back too when a body above it has carried its object along.
    SceneObject& object = _body->Object();
    if (!_dynamic || (!_bullet.isActive() && object.PoseVersion() == _poseVersion)) return;
    const btTransform& placement = _bullet.getWorldTransform();
    const Quat rotation = FromBullet(placement.getRotation());
    object.SetPositionAndRotation(FromBullet(placement.getOrigin()) - rotation * _shape.Offset(), rotation);
    object.WorldPose();
    // Noting the version after the write keeps FollowObject() from taking this move for an outside
    // one, which would wake the body at every step.
    _poseVersion = object.PoseVersion();
}

void SimulatedBody::SetUpMotion() {
    const RigidBody::Settings& settings = _body->_settings;
    if (settings.Kinematic) {
        _bullet.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        _bullet.setActivationState(DISABLE_DEACTIVATION);
        return;
    }
    // A body that cannot move is as good as scenery, and much cheaper as such.
    _dynamic = settings.Constraints != BodyConstraints::Frozen();
    if (!_dynamic) return;

    btVector3 inertia;
    _shape.Whole().calculateLocalInertia(settings.Mass, inertia);
    const bool canTurn = !glm::all(settings.Constraints.Rotation);
    // Bullet turns zero inertia into zero inverse inertia, so no impulse can turn a body whose
    // rotation is wholly frozen. Single frozen axes are left to the angular factor.
    _bullet.setMassProps(settings.Mass, canTurn ? inertia : btVector3(0, 0, 0));
    _bullet.setLinearFactor(ToBullet(Freedom(settings.Constraints.Position)));
    _bullet.setAngularFactor(ToBullet(Freedom(settings.Constraints.Rotation)));
    _bullet.setSleepingThresholds(SleepSpeed, SleepAngularSpeed);
    _bullet.setFlags(settings.UseGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
}

void SimulatedBody::Place() {
    const SceneObject& object = _subject->Object();
    const Pose& pose = object.WorldPose();
    _poseVersion = object.PoseVersion();
    _shape.Rescale(pose.Scale);
    // For a kinematic body this keeps the last placement, from which Bullet works out the velocity.
    _bullet.setCenterOfMassTransform(ToBullet(_shape.CenterOfMass(pose), pose.Rotation));
}

void SimulatedBody::JoinWorld() {
    _layer = _subject->Object().Layer();
    // Layer 5 becomes group 32, and the unsigned 1 keeps the shift valid up to layer 31. A body
    // that is not solid has no group bit. The mask itself rules nothing out.
    _world.addRigidBody(&_bullet, _solid ? static_cast<int>(1u << _layer) : 0, btBroadphaseProxy::AllFilter);
}

}  // namespace Halvex
