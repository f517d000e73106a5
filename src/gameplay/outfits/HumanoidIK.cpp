/*
 * Ties each hand of the solver to a target, or lets it go, without touching the other hand or
 * switching the solver itself.
 */
#include "gameplay/outfits/HumanoidIK.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float GripRotationWeight = 0.3f;

void Bind(HandSolver::Hand& hand, SceneObject& target) {
    hand.Target = target;
    hand.PositionWeight = 1;
    hand.RotationWeight = GripRotationWeight;
}

void Release(HandSolver::Hand& hand) {
    // The target stays set; zero weights are what take away its pull.
    hand.PositionWeight = 0;
    hand.RotationWeight = 0;
}

}  // namespace

void HumanoidIK::SetLeftHandTarget(SceneObject& target) {
    Bind(_bipedIK->Left, target);
}

void HumanoidIK::SetRightHandTarget(SceneObject& target) {
    Bind(_bipedIK->Right, target);
}

void HumanoidIK::DisableLeftHand() {
    Release(_bipedIK->Left);
}

void HumanoidIK::DisableRightHand() {
    Release(_bipedIK->Right);
}

}  // namespace Halvex
