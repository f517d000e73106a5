#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Joint;
class ParticleSystem;
class RigidBody;

struct PinataObjectFields {
    Ref<SceneObject> _pinataBody;
    /// What is seen of the body.
    Ref<SceneObject> _pinataModel;
    Ref<RigidBody> _pinataRigidBody;
    /// Holds the upper end of the rope.
    Ref<RigidBody> _ropeAnchor;
    /// Ties the body to the lower end.
    Ref<Joint> _pinataJoint;
    Ref<ParticleSystem> _hitVFX;
    Ref<ParticleSystem> _explodeVFX;
    Ref<ParticleSystem> _upgradeVFX;
    Ref<ParticleSystem> _upgradeRaysVFX;
    Ref<ParticleSystem> _upgradeExplodeVFX;
};

/// A pinata on its rope. Each hit takes one from its health, and with none left it explodes.
class PinataObject : public Wired<PinataObjectFields> {
public:
    void Init(float health) { _health = health; }
    void Hit();
    void Shake();
    void Explode();

    float Health() const { return _health; }
    bool Exploded() const { return _exploded; }

    const auto& PinataBody() const { return _pinataBody; }
    const auto& PinataModel() const { return _pinataModel; }
    const auto& PinataRigidBody() const { return _pinataRigidBody; }
    const auto& RopeAnchor() const { return _ropeAnchor; }
    /// Null once it has exploded.
    const auto& PinataJoint() const { return _pinataJoint; }
    const auto& HitVFX() const { return _hitVFX; }
    const auto& ExplodeVFX() const { return _explodeVFX; }
    const auto& UpgradeVFX() const { return _upgradeVFX; }
    const auto& UpgradeRaysVFX() const { return _upgradeRaysVFX; }
    const auto& UpgradeExplodeVFX() const { return _upgradeExplodeVFX; }

private:
    float _health = 1;
    bool _exploded = false;
};

}  // namespace Halvex
