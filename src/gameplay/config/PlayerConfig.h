#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "base/OrderedMap.h"
#include "engine/animation/AnimationClip.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {

enum class AICountry { US, UK, China, France, Brazil, Canada, Italy, Germany, Australia };

/// The tuning of the runners, the formation and the puck.
struct PlayerConfig {
    /// Times the length of a physics step, a runner's speed for each unit of the direction that it is given.
    float CrowdSpeed = 9;
    // How far the formation's anchor moves in one physics step: sideways at full lock, and forwards.
    float LeftRightSpeed = 3;
    float TargetMoveSpeed = 5;

    /// Where the puck starts.
    Vec3 OffsetFromPlayer{0, 0, 7.5f};
    float xMultiplier = 5;
    float zMultiplier = 2;
    float yPosition = 1;
    /// The impulse with which a bouncy wall throws a runner back.
    float NormalForceAmount = 10;
    /// Of the puck, at full lock.
    float MovementSpeed = 10;
    float PuckHammerRotation = 20;
    /// In radians a second.
    int PuckMaxAngularRotation = 4;

    float SplineLeftRightSpeed = 0.08f;
    /// Each easing is multiplied by the step's length and then divided by: below 25 the steering runs away.
    float LeftRightEasing = 1;
    float TurningAmount = 1;
    float TurningEasing = 1;
    /// The share of its velocity that a running character loses in each step.
    Vec3 PositionDamping;

    float DetailsFadeStart = 5;
    /// The distance from the player's character at which a name tag has faded out.
    float DetailsFadeEnd = 10;

    // For outfits that have no clip of their own.
    SharedClip IdleClip;
    SharedClip WalkClip;
    SharedClip RunClip;
    SharedClip CelebrateClip;
    SharedClip EquipedClip;
    float WalkSpeed = 2;
    float RunSpeed = 1;
    SharedClip LandingClip;

    OrderedMap<std::string, AICountry> AINamesCountry;
    /// In the order of `AICountry`.
    std::vector<Sprite> Flags;
};

}  // namespace Halvex
