#pragma once

#include "engine/animation/PoseModifier.h"

namespace Halvex {

/// Turns one bone of a rig, and all that hangs from it, to face an object.
class AimSolver : public PoseModifier {
public:
    AimSolver(Animator& animator, int bone) : PoseModifier(animator), _bone(bone) {}

    void Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const override;

    Ref<SceneObject> Target;

private:
    int _bone;
};

}  // namespace Halvex
