#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Vehicle;

struct VehicleDamageFields {
    Ref<Vehicle> _vehicle;
};

/// Adds up a vehicle's hard knocks. Past its health it burns for a while, and then blows up.
class VehicleDamage : public Wired<VehicleDamageFields> {
public:
    void Reset();
    void OnCollisionEnter(const Collision& collision) override;

    float DamageTaken() const { return _damageTaken; }
    bool MaxDamageReached() const;
    bool Exploded() const { return _exploded; }

private:
    void OnStart() override;

    Routine BurnRoutine();
    void Explode();

    float _damageTaken = 0;
    bool _exploded = false;
};

}  // namespace Halvex
