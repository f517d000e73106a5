/*
 * Builds the skeleton once and loads animation clips by name when they are first asked for. Both
 * are kept for the whole process and handed out by reference. Clips are read against the skeleton,
 * so `Clip` also causes it to be built.
 */
#include "content/characters/FigureSkeleton.h"

#include <map>

#include "base/Files.h"
#include "engine/ProcessState.h"

namespace Halvex::Figure {
namespace {

struct LoadedClips {
    std::map<std::string, SharedClip, std::less<>> ByName;
};

/// In the order of `Bone`.
std::shared_ptr<const Skeleton> BuildSkeleton() {
    // Positions are in the figure's space, not relative to the parent. A bone's index must equal
    // its `Bone` value: four central bones, then six for each side with the left first, which puts
    // `RightArm` at 10.
    std::vector<Skeleton::Bone> bones{
        {"pelvis", "", {0, 0.5f, 0}},
        {"chest", "pelvis", {0, 0.6f, 0}},
        {"head", "chest", {0, 0.9f, 0}},
        {"tail", "pelvis", {0, 0.54f, -0.17f}},
    };
    for (const Side& side : Sides) {
        const std::string prefix = side.Sign < 0 ? "left-" : "right-";
        const auto at = [&side](float x, float y) { return Vec3(x * side.Sign, y, 0); };
        bones.push_back({prefix + "arm", "chest", at(0.19f, 0.8f)});
        bones.push_back({prefix + "forearm", prefix + "arm", at(0.275f, 0.65f)});
        bones.push_back({prefix + "hand", prefix + "forearm", at(0.36f, 0.5f)});
        bones.push_back({prefix + "thigh", "pelvis", at(0.11f, 0.48f)});
        bones.push_back({prefix + "shin", prefix + "thigh", at(0.11f, 0.28f)});
        bones.push_back({prefix + "foot", prefix + "shin", at(0.11f, 0.09f)});
    }
    return std::make_shared<Skeleton>(std::move(bones));
}

}  // namespace

const std::shared_ptr<const Skeleton>& Bones() {
    return Cached([] { return BuildSkeleton(); });
}

Vec3 JointOf(Bone bone) {
    return Bones()->Joint(bone);
}

const SharedClip& Clip(std::string_view name) {
    auto& clips = ProcessWide<LoadedClips>().ByName;
    if (const auto loaded = clips.find(name); loaded != clips.end()) return loaded->second;
    const auto clip = std::make_shared<AnimationClip>(AssetPath(fmt::format("clips/{}.json", name)), *Bones());
    // A clip is stored only once it has loaded. The returned reference survives later insertions
    // because map nodes don't move.
    return clips.emplace(name, clip).first->second;
}

}  // namespace Halvex::Figure
