/*
 * Turns the player's clips into finished bones on request. Evaluate samples the clips, assembles
 * the skeleton and then applies the modifiers; drawing and attachments both go through it, so they
 * agree on where a bone is. Only the update moves time forward.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PoseModifier.h"
#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

bool Animator::Flag(std::string_view name) const {
    const bool* value = _flags.Find(name);
    return value && *value;
}

void Animator::SetFlag(std::string_view name, bool value) {
    // Setting an unknown flag to false stores nothing, as it already reads as false.
    if (Flag(name) != value) _flags.Set(std::string(name), value);
}

BonePoses Animator::Evaluate() const {
    BonePoses poses = _player.Sample();
    _skeleton->Assemble(poses);
    // Modifiers run in list order, and each sees the changes of those before it.
    for (const Ref<PoseModifier>& modifier : _modifiers) {
        if (modifier && modifier->IsEnabled()) modifier->Modify(*_skeleton, Object().DrawPose(), poses);
    }
    return poses;
}

void Animator::WriteBones(std::span<Mat4> bones) {
    static_assert(Halvex::MaxBones <= BoneSource::MaxBones);
    const BonePoses poses = Evaluate();
    for (int bone = 0; bone < _skeleton->Count(); ++bone) {
        // Measures from the joint before the bone's pose applies: with a joint at (0, 1, 0), the
        // point (0, 1.5, 0) becomes (0, 0.5, 0).
        bones[bone] = (poses[bone] * Pose{-_skeleton->Joint(bone)}).Matrix();
    }
}

void Animator::OnUpdate() {
    _player.Advance(Clock::DeltaTime());
}

Pose Attachment::LocalPose() const {
    // Works out the whole rig for a single bone, so code that needs several points does better to
    // call Evaluate once. Model must be set.
    return Model->Evaluate()[Bone] * Pose{Offset};
}

Pose Attachment::WorldPose() const {
    return Model->Object().DrawPose() * LocalPose();
}

}  // namespace Halvex
