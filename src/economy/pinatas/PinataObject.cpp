/*
 * Keeps a pinata's health and plays its reactions: Hit counts down and sets off Explode once,
 * while Shake moves just the model.
 */
#include "economy/pinatas/PinataObject.h"

#include "engine/Chance.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Joint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace Halvex {

void PinataObject::Hit() {
    _hitVFX->Replay();
    _health -= 1;
    // Health may be fractional: 2.5 goes to 1.5, 0.5 and -0.5, so the third hit bursts it. The
    // flag keeps later hits from exploding it again.
    if (_health <= 0 && !_exploded) {
        Explode();
        PlaySound("PinataExplode");
    }
    PlaySound("PinataHitVariation", Chance::ForEffects().Range(0.9f, 1.1f));
}

void PinataObject::Shake() {
    SceneObject& model = *_pinataModel;
    // Back to rest before each new wobble, so that quick hits do not build up a lasting tilt or
    // size.
    model.SetLocalScale(1);
    model.SetLocalRotation({});
    KillTweens(model);
    WobbleRotation(model, Halvex::Shake{.Duration = 0.5f, .Strength = 15});
    WobbleScale(model, Halvex::Shake{.Duration = 0.5f, .Strength = 0.2f});
}

void PinataObject::Explode() {
    _exploded = true;
    _explodeVFX->Play();
    _pinataModel->SetActive(false);
    // A second call finds no joint and skips this step.
    if (const Ref<Joint> joint = std::exchange(_pinataJoint, nullptr)) joint->SetEnabled(false);
}

}  // namespace Halvex
