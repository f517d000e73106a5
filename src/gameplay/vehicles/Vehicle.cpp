#include "gameplay/vehicles/Vehicle.h"

#include "core/config/ConfigFinder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/vehicles/VehicleVisual.h"

namespace Halvex {
namespace {

constexpr float TurnOnGround = 4;
constexpr float TurnInAir = 2;
constexpr float SidewaysGrip = 0.02f;
constexpr float WheelReach = 1.2f;

// The exhaust puffs when the car pulls away.
constexpr float PuffSpeedChange = 0.2f;
constexpr float FastestPuff = 1;

}  // namespace

void Vehicle::MoveInDirection(Vec3 direction) {
    if (!_drivable) return;

    const Quat rotation = Object().Rotation();
    Vec3 goal = EulerAngles(LookRotation(-Normalized(direction)));
    goal.x = EulerAngles(rotation).x;
    Object().SetRotation(RotateTowards(rotation, Euler(goal), _hasTranction ? TurnOnGround : TurnInAir));

    if (!_hasTranction || Speed() >= _maxSpeed) return;
    const Vec3 drive = -Object().Forward() * _acceleration * glm::length(direction);
    _rigidBody->AddForce({drive.x, _rigidBody->Velocity().y, drive.z}, ForceMode::Acceleration);
}

float Vehicle::Speed() const {
    return glm::length(_rigidBody->Velocity());
}

void Vehicle::OnCreate() {
    _rigidBody = Object().Get<Halvex::RigidBody>();
    _visuals = Object().Get<Halvex::VehicleVisual>();
}

void Vehicle::OnUpdate() {
    if (!_occupied) return;
    const float speed = Speed();
    if (_exhaustVFX && std::abs(speed - _lastSpeed) >= PuffSpeedChange && speed <= FastestPuff) _exhaustVFX->Play();
    _lastSpeed = speed;
    _hasTranction = Physics::Get().CastRay(Object().Position(), -Object().Up(), WheelReach).has_value();
}

void Vehicle::OnPhysicsStep() {
    const Vec3 velocity = _rigidBody->Velocity();
    const float slip = glm::dot(velocity, Object().Right());
    _rigidBody->AddForce(-Object().Right() * slip * _rigidBody->Mass() * SidewaysGrip, ForceMode::Impulse);

    if (_hasTranction) {
        _rigidBody->SetVelocity(velocity * Vec3(1 - _brakeDamping, 1, 1 - _brakeDamping));
    } else if (_occupied) {
        const Quat righting = FromToRotation(Object().Up(), Axis::Up);
        const float torque = ConfigFinder::Instance()->GameConfig()->VehicleUprightTorque;
        _rigidBody->AddTorque(Vec3(righting.x, righting.y, righting.z) * torque);
    }
}

}  // namespace Halvex
