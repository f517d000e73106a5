#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

struct CannonFields {
    /// With a body on its root.
    ObjectTemplate _prefabToFire;
    /// Seconds between shots, and before the first.
    float _fireRate = 1;
    float _fireSpeed = 10;
    float _objectLifetime = 10;
};

/// Fires pooled projectiles along its forward axis while it is enabled.
class Cannon : public Wired<CannonFields> {
private:
    void OnEnable() override { StartRoutine(FireRoutine()); }

    Routine FireRoutine();
    void Fire();
};

/// Shrinks a pooled object away when its time is up, and returns it to the pool however it is switched off.
class RePooler : public Component {
public:
    void RePool(float time) { StartRoutine(ShrinkRoutine(time)); }

private:
    void OnDisable() override;

    Routine ShrinkRoutine(float delay);
};

}  // namespace Halvex
