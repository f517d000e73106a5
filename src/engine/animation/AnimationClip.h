#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace Halvex {

/// A motion of one skeleton, read from a file of keyframes and baked into even frames. docs/characters.md describes
/// the file.
class AnimationClip {
public:
    /// Throws `JsonError` for a faulty file.
    AnimationClip(const std::filesystem::path& file, const Skeleton& skeleton);

    /// The name of its file, without the extension.
    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loops; }

    /// Moves the masked bones of `poses` towards the clip by `weight`. `time` is held within the clip's length.
    void Blend(float time, float weight, BoneMask mask, BonePoses& poses) const;

private:
    std::string _name;
    float _length = 0;
    bool _loops = false;
    int _boneCount = 0;
    /// The first is the start and the last the end.
    std::vector<BonePoses> _frames;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

}  // namespace Halvex
