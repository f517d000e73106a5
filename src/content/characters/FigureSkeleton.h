#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"

// The one skeleton that all figures share, so that any of them can play any clip. A figure stands on the origin, faces
// +z and is about 1.5 tall.
namespace Halvex::Figure {

enum Bone {
    Pelvis,
    Chest,
    Head,
    Tail,
    LeftArm,
    LeftForearm,
    LeftHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightArm,
    RightForearm,
    RightHand,
    RightThigh,
    RightShin,
    RightFoot
};

/// The limbs of one half of the body.
struct Side {
    /// Which way it lies along x.
    float Sign;
    Bone Arm, Forearm, Hand, Thigh, Shin, Foot;
};

inline constexpr Side Sides[] = {{-1, LeftArm, LeftForearm, LeftHand, LeftThigh, LeftShin, LeftFoot},
                                 {1, RightArm, RightForearm, RightHand, RightThigh, RightShin, RightFoot}};

inline constexpr Vec3 HeadCenter{0, 1.18f, 0};
inline constexpr float HeadRadius = 0.32f;

const std::shared_ptr<const Skeleton>& Bones();
Vec3 JointOf(Bone bone);
/// A file of assets/clips, without its ending. Each is read once.
const SharedClip& Clip(std::string_view name);

}  // namespace Halvex::Figure
