/*
 * Shows the active prop, puts it back in its starting pose and ties the rig's hands to its
 * targets. The rig is looked up through the character each time, so a changed outfit is found
 * without storing it, but its hands are bound only by another `ActivateProp`.
 */
#include "gameplay/outfits/CharacterProps.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/HeldProp.h"
#include "gameplay/outfits/HumanoidIK.h"
#include "gameplay/outfits/HumanoidOutfit.h"

namespace Halvex {

void CharacterProps::Init(Character& character) {
    _character = character;
}

void CharacterProps::ActivateProp() {
    for (const auto& child : Object().Children()) child->SetActive(false);
    if (!_activeProp) return;

    _activeProp->Object().SetActive(true);
    // `Init` has to come first, as `Reset` restores the pose that it records.
    _activeProp->Init();
    _activeProp->Reset();
    _propInUse = true;
    if (const Ref<HumanoidOutfit> rig = Rig()) BindHands(*rig);
}

void CharacterProps::OnLateUpdate() {
    if (!_propInUse || !_activeProp->UsePelvisMotion()) return;
    const Ref<HumanoidOutfit> rig = Rig();
    // Only the position follows the pelvis; the rotation is left alone.
    if (rig && rig->Pelvis()) Object().SetLocalPosition(rig->Pelvis().LocalPose().Position);
}

Ref<HumanoidOutfit> CharacterProps::Rig() const {
    return _character ? _character->CharacterOutfit().Outfit() : nullptr;
}

void CharacterProps::BindHands(HumanoidOutfit& rig) const {
    if (!rig.HasFullIKSupport()) {
        Log::Error("Cant use prop as the Outfit {0} has no IK setup", rig.Object().Name());
        return;
    }
    HumanoidIK& hands = *rig.HumanoidFullIK();
    const Ref<SceneObject> left = _activeProp->LeftHandTarget();
    const Ref<SceneObject> right = _activeProp->RightHandTarget();
    // Each hand is settled by itself, so one without a target drops the grip it had on an earlier
    // prop.
    left ? hands.SetLeftHandTarget(*left) : hands.DisableLeftHand();
    right ? hands.SetRightHandTarget(*right) : hands.DisableRightHand();
}

}  // namespace Halvex
