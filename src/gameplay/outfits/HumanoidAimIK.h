/*
 * Switches a rig's aim solver on and off and gives it a target. `Init` leaves the solver off, and
 * setting a target does not turn it on: that takes `EnableIK`.
 */
#pragma once

#include "engine/animation/AimSolver.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

class Character;

struct HumanoidAimIKFields {
    Ref<AimSolver> _aimIK;
};

/// Turns a rig's upper body towards a target.
class HumanoidAimIK : public Wired<HumanoidAimIKFields> {
public:
    void Init(Character&) { DisableIK(); }
    void EnableIK() { _aimIK->SetEnabled(true); }
    void DisableIK() { _aimIK->SetEnabled(false); }
    void SetAimTarget(SceneObject& target) { _aimIK->Target = target; }

    AimSolver& AimIK() const { return *_aimIK; }
};

}  // namespace Halvex
