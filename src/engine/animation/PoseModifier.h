#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Animator;

/// Has a say in an animator's pose while it is enabled: after the clips, and after the modifiers made before it.
class PoseModifier : public Component {
public:
    explicit PoseModifier(Animator& animator);

    /// `poses` are assembled, in the space of a model that stands at `model` in the world.
    virtual void Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const = 0;

protected:
    Animator& Modified() const { return *_animator; }

private:
    Ref<Animator> _animator;
};

}  // namespace Halvex
