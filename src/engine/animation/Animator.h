#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Halvex {

class PoseModifier;

/// Moves the skeleton of the model on its object. While it is switched off the clips stand still. No pose is kept:
/// one is worked out each time it is drawn or asked for, so a rig out of sight costs next to nothing.
class Animator : public Component, public BoneSource {
public:
    explicit Animator(std::shared_ptr<const Halvex::Skeleton> skeleton) : _skeleton(std::move(skeleton)) {}

    const Halvex::Skeleton& Skeleton() const { return *_skeleton; }
    AnimationPlayer& Player() { return _player; }

    /// A flag that was never set is false.
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool value);

    /// Every bone as it is drawn in this frame, in the space of the object.
    BonePoses Evaluate() const;
    void WriteBones(std::span<Mat4> bones) override;

private:
    friend class PoseModifier;

    void OnUpdate() override;

    std::shared_ptr<const Halvex::Skeleton> _skeleton;
    AnimationPlayer _player;
    OrderedMap<std::string, bool> _flags;
    std::vector<Ref<PoseModifier>> _modifiers;
};

/// A point that rides on a bone, for the few places where the game needs to know where a part of a rig is.
struct Attachment {
    Ref<Animator> Model;
    int Bone = 0;
    /// From the bone's joint.
    Vec3 Offset;

    explicit operator bool() const { return static_cast<bool>(Model); }
    /// In the space of the model.
    Pose LocalPose() const;
    Pose WorldPose() const;
};

}  // namespace Halvex
