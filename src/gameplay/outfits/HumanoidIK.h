/*
 * Wraps a hand solver, which `Init` leaves switched off. Targets can be bound while it is off,
 * since binding and switching are separate; `RiggedOutfit` switches it as the ragdoll goes off and
 * on.
 */
#pragma once

#include "engine/animation/HandSolver.h"

namespace Halvex {

class Character;

struct HumanoidIKFields {
    Ref<HandSolver> _bipedIK;
};

/// Binds a rig's hands to what it holds.
class HumanoidIK : public Wired<HumanoidIKFields> {
public:
    void Init(Character&) { DisableIK(); }
    void EnableIK() { _bipedIK->SetEnabled(true); }
    void DisableIK() { _bipedIK->SetEnabled(false); }

    void SetLeftHandTarget(SceneObject& target);
    void SetRightHandTarget(SceneObject& target);
    void DisableLeftHand();
    void DisableRightHand();

    HandSolver& BipedIK() const { return *_bipedIK; }
};

}  // namespace Halvex
