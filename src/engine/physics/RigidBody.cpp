/*
 * Collects what game code asks of a body until the next physics step. Velocities are set directly,
 * while forces add up in `_pushes`; both mark the body as disturbed. Changes to how it takes part
 * in the world are reported through `Reshape`, and only when the value differs.
 */
#include "engine/physics/RigidBody.h"

#include "engine/device/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

float Duration(ForceMode mode) {
    // An impulse counts in full; the other modes are spread over time and count for one step.
    return mode == ForceMode::Impulse ? 1 : Clock::StepLength;
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_settings.Kinematic, kinematic) != kinematic) Reshape();
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    if (std::exchange(_settings.Constraints, constraints) != constraints) Reshape();
}

void RigidBody::SetDetectsCollisions(bool detects) {
    if (std::exchange(_detectsCollisions, detects) != detects) Reshape();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    _disturbed = true;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    _angularVelocity = angularVelocity;
    _disturbed = true;
}

void RigidBody::Stop() {
    SetVelocity({});
    SetAngularVelocity({});
    _pushes = {};
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity; an acceleration skips the division.
    _pushes.VelocityChange += force * Duration(mode) / (mode == ForceMode::Acceleration ? 1 : Mass());
    _disturbed = true;
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point, ForceMode mode) {
    // An acceleration is multiplied by the mass here because `AddForce` divides by it again.
    const Vec3 impulse = force * Duration(mode) * (mode == ForceMode::Acceleration ? Mass() : 1);
    AddForce(impulse, ForceMode::Impulse);
    _pushes.OffCenterImpulse += impulse;
    _pushes.AngularImpulse += glm::cross(point - Object().Position(), impulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    Vec3& sum = mode == ForceMode::Acceleration ? _pushes.AngularVelocityChange : _pushes.AngularImpulse;
    sum += torque * Duration(mode);
    _disturbed = true;
}

void RigidBody::OnEnable() {
    Reshape();
}

void RigidBody::OnDisable() {
    // Pushes that have not acted yet must not act when the body is enabled again.
    _pushes = {};
    Reshape();
}

void RigidBody::Reshape() {
    Physics::Get().NoteChange(*this);
}

}  // namespace Halvex
