/*
 * Keeps bones in an order where parents come first, and poses them in the model's space. The
 * constructor enforces that order, and the other methods lean on it: `Assemble` finds a parent
 * finished before its children, and `Place` need only look at later indices. `Place` and `Turn`
 * expect poses that `Assemble` has already been through.
 */
#include "engine/animation/Skeleton.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Halvex {

Skeleton::Skeleton(std::vector<Bone> bones) : _bones(std::move(bones)), _branches(_bones.size()) {
    if (Count() > MaxBones) throw std::invalid_argument(fmt::format("A skeleton has at most {} bones", MaxBones));

    for (int index = 0; index < Count(); ++index) {
        const Bone& bone = _bones[index];
        const int parent = bone.Parent.empty() ? -1 : IndexOf(bone.Parent);
        if (parent >= index) throw std::invalid_argument(fmt::format("Bone '{}' comes before its parent", bone.Name));
        _parents.push_back(parent);
        // Enters the bone in its own branch and in that of each ancestor up to the root.
        for (int above = index; above >= 0; above = _parents[above]) _branches[above].set(index);
    }
}

bool Skeleton::Has(std::string_view name) const {
    return std::ranges::find(_bones, name, &Bone::Name) != _bones.end();
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::Name);
    if (found == _bones.end()) throw std::invalid_argument(fmt::format("The skeleton has no bone '{}'", name));
    return static_cast<int>(found - _bones.begin());
}

void Skeleton::Assemble(BonePoses& poses) const {
    for (int bone = 0; bone < Count(); ++bone) {
        Pose& pose = poses[bone];
        // Joints are given in the model, so the parent's is taken off to get an offset from it. An
        // elbow at height 1.1 under a shoulder at 1.4 starts 0.3 below it, before the shoulder's
        // pose is applied.
        pose.Position += Joint(bone);
        if (const int parent = Parent(bone); parent >= 0) {
            pose.Position -= Joint(parent);
            pose = poses[parent] * pose;
        }
    }
}

void Skeleton::Place(BonePoses& poses, int bone, Vec3 position, Quat rotation) const {
    // Copied before the loop, whose first round overwrites this very bone while the rest of the
    // branch still needs the old pivot.
    const Vec3 pivot = poses[bone].Position;
    const Quat turn = glm::normalize(rotation * glm::conjugate(poses[bone].Rotation));
    for (int carried = bone; carried < Count(); ++carried) {
        if (!_branches[bone][carried]) continue;
        Pose& pose = poses[carried];
        pose.Position = position + turn * (pose.Position - pivot);
        pose.Rotation = turn * pose.Rotation;
    }
}

void Skeleton::Turn(BonePoses& poses, int bone, Quat turn) const {
    Place(poses, bone, poses[bone].Position, turn * poses[bone].Rotation);
}

}  // namespace Halvex
