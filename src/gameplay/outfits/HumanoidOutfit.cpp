/*
 * Chooses between standing and running, and plays a push on a layer of its own, masked so that the
 * gait keeps the other bones.
 */
#include "gameplay/outfits/HumanoidOutfit.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"

namespace Halvex {
namespace {

constexpr int ActionLayer = 1;

}  // namespace

void HumanoidOutfit::OnStart() {
    _animator->Player().SetMask(ActionLayer, _actionMask);
    RiggedOutfit::OnStart();
}

void HumanoidOutfit::Reset() {
    // The push has to be stopped here, as the base class resets only ragdoll and gait.
    Push(false);
    RiggedOutfit::Reset();
}

void HumanoidOutfit::Push(bool doPush) {
    if (doPush) {
        _animator->Player().Play(_pushClip, {.Layer = ActionLayer, .Fade = QuickFade});
    } else {
        _animator->Player().Stop(_pushClip);
    }
}

void HumanoidOutfit::PlayGait(float speed) {
    if (speed > IdleSpeed) {
        Run();
    } else {
        Idle();
    }
}

void HumanoidOutfit::Idle() {
    // A rig without a character may always idle; a worn one only while its character's parent is
    // active.
    if (!_character || _character->Object().Parent()->IsActive()) RiggedOutfit::Idle();
}

}  // namespace Halvex
