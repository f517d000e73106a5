#include "gameplay/vehicles/VehicleDamage.h"

#include "engine/Chance.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/StepWait.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehicleVisual.h"

namespace Halvex {
namespace {

constexpr float HardestHarmlessImpact = 10;
constexpr float BurningSeconds = 10;
constexpr float BlastAcceleration = 400;

}  // namespace

void VehicleDamage::Reset() {
    _exploded = false;
    _damageTaken = 0;
}

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
    const float impact = glm::length(collision.RelativeVelocity);
    if (!_vehicle || impact <= HardestHarmlessImpact || MaxDamageReached()) return;
    _damageTaken += impact;
    if (MaxDamageReached()) StartRoutine(BurnRoutine());
}

bool VehicleDamage::MaxDamageReached() const {
    return _damageTaken > static_cast<float>(_vehicle->Health());
}

void VehicleDamage::OnStart() {
    if (!_vehicle) Log::Error("No vehicle passed into VehicelDamage!");
}

Routine VehicleDamage::BurnRoutine() {
    _vehicle->VehicleVisual().ShowEngineFire(true);
    co_await SecondsOfSteps(BurningSeconds);
    Explode();
}

void VehicleDamage::Explode() {
    _exploded = true;
    _vehicle->VehicleVisual().Explode();
    _vehicle->SetDriveable(false);
    _vehicle->RigidBody().AddForce(Axis::Up * BlastAcceleration, ForceMode::Acceleration);
    _vehicle->RigidBody().AddTorque(Chance::ForPlay().InsideUnitSphere() * BlastAcceleration, ForceMode::Acceleration);
}

}  // namespace Halvex
