#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class BasicCamera;
class PinataObject;
struct PinataConfig;

struct PinataEnvironmentFields {
    /// Draws into the texture that the smash screen shows.
    Ref<BasicCamera> _pinataSmashCamera;
    Ref<BasicCamera> _pinataUpgradeCamera;
    float _pinataHitForce = 0;
    /// What the bits of a hit bounce off.
    Ref<SceneObject> _groundPlane;
};

/// The stage on which pinatas hang and are hit. It is switched off except while a screen shows it.
class PinataEnvironment : public Wired<PinataEnvironmentFields> {
public:
    /// The stage that start-up has loaded.
    static Ref<PinataEnvironment> Current();

    void Init();
    /// Replaces the two pinatas of the last show. The upgraded one waits, switched off.
    void CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded, float yPosition);
    void NormalPinataActive() { _activePinataObject = _pinataNormalObject; }
    void UpgradedPinataActive() { _activePinataObject = _pinataUpgradedObject; }
    /// Lets the active pinata swing down into view.
    void DropPinataToPosition();
    /// Takes a point of the smash camera's viewport. False for a miss.
    bool HitPinata(Vec2 viewportPoint);
    void Hide();

    const auto& PinataSmashCamera() const { return _pinataSmashCamera; }
    const auto& PinataUpgradeCamera() const { return _pinataUpgradeCamera; }
    const auto& PinataNormalObject() const { return _pinataNormalObject; }
    const auto& PinataUpgradedObject() const { return _pinataUpgradedObject; }
    /// The one that takes the hits.
    const auto& ActivePinataObject() const { return _activePinataObject; }

private:
    void OnStart() override { Init(); }
    PinataObject& Hang(const PinataConfig& config, float yPosition);
    void DestroyPinatas();

    Ref<PinataObject> _pinataNormalObject;
    Ref<PinataObject> _pinataUpgradedObject;
    Ref<PinataObject> _activePinataObject;
    uint32_t _layerMask = 0;
};

}  // namespace Halvex
