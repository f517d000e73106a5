#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class ParticleSystem;
class RigidBody;
class VehicleDamage;
class VehicleVisual;

struct VehicleFields {
    float _acceleration = 15;
    float _maxSpeed = 15;
    /// The share of its speed that it loses in each step on the ground.
    float _brakeDamping = 0.01f;
    int _health = 120;
    Ref<Halvex::VehicleDamage> _vehicleDamage;
    Ref<ParticleSystem> _exhaustVFX;
};

/// A car whose front is its -z. It grips sideways, and with a driver also brakes on the ground and rights itself in
/// the air.
class Vehicle : public Wired<VehicleFields> {
public:
    /// For the driver to call in each physics step.
    void MoveInDirection(Vec3 direction);
    void TurnFrontWheels(float /*degrees*/) {}
    void SetOccupied(bool occupied) { _occupied = occupied; }
    void SetDriveable(bool drivable) { _drivable = drivable; }

    bool Occupied() const { return _occupied; }
    bool Drivable() const { return _drivable; }
    bool HasTraction() const { return _hasTranction; }
    int Health() const { return _health; }
    float Speed() const;

    Halvex::RigidBody& RigidBody() const { return *_rigidBody; }
    Halvex::VehicleVisual& VehicleVisual() const { return *_visuals; }
    Halvex::VehicleDamage& VehicleDamage() const { return *_vehicleDamage; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Ref<Halvex::RigidBody> _rigidBody;
    Ref<Halvex::VehicleVisual> _visuals;
    bool _occupied = false;
    bool _drivable = true;
    bool _hasTranction = false;
    float _lastSpeed = 0;
};

}  // namespace Halvex
