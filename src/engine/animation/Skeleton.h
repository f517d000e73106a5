#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Halvex {

inline constexpr int MaxBones = 16;

/// One placement a bone, by index. Bones are plain values so that a crowd of rigs costs no scene objects.
using BonePoses = std::array<Pose, MaxBones>;
using BoneMask = std::bitset<MaxBones>;

/// The bones of a model and how they hang together. At rest no bone is turned.
class Skeleton {
public:
    struct Bone {
        std::string Name;
        /// Empty for the root; otherwise a bone that stands earlier in the list.
        std::string Parent;
        /// Where it pivots in the resting model.
        Vec3 Joint;
    };

    /// Throws `std::invalid_argument` for too many bones, or for one that comes before its parent.
    explicit Skeleton(std::vector<Bone> bones);

    int Count() const { return static_cast<int>(_bones.size()); }
    bool Has(std::string_view name) const;
    /// Throws `std::invalid_argument` for a name that no bone has.
    int IndexOf(std::string_view name) const;
    Vec3 Joint(int bone) const { return _bones[bone].Joint; }
    /// -1 for the root.
    int Parent(int bone) const { return _parents[bone]; }
    /// The bone and everything that hangs from it.
    BoneMask Branch(int bone) const { return _branches[bone]; }

    /// Turns each bone's departure from rest, as clips give it, into its placement in the model.
    void Assemble(BonePoses& poses) const;
    /// Puts an assembled bone somewhere else, and carries its branch along.
    void Place(BonePoses& poses, int bone, Vec3 position, Quat rotation) const;
    /// Turns an assembled bone and its branch about its joint. `turn` is in the model's axes.
    void Turn(BonePoses& poses, int bone, Quat turn) const;

private:
    std::vector<Bone> _bones;
    std::vector<int> _parents;
    std::vector<BoneMask> _branches;
};

}  // namespace Halvex
