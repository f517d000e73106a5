#pragma once

#include "engine/animation/PoseModifier.h"

namespace Halvex {

/// Bends a rig's arms so that its hands reach for objects. An arm is the two bones above its hand.
class HandSolver : public PoseModifier {
public:
    struct Hand {
        int Bone = 0;
        Ref<SceneObject> Target;
        /// From 0 (as the clips have it) to 1 (as the target has it).
        float PositionWeight = 0;
        float RotationWeight = 0;
    };

    HandSolver(Animator& animator, int leftHandBone, int rightHandBone)
        : PoseModifier(animator), Left{leftHandBone}, Right{rightHandBone} {}

    void Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const override;

    Hand Left;
    Hand Right;
};

}  // namespace Halvex
