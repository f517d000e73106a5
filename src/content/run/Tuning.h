#pragma once

#include "base/Math.h"

/// The measures that the run's configuration, its scene and its levels have to agree on.
namespace Halvex::Tuning {

// In units a second.
inline constexpr float RunningSpeed = 11;
inline constexpr float SteeringSpeed = 6.5f;
/// At full lock. Faster than the crowd, so that a finger held well up keeps the puck ahead.
inline constexpr float PuckSpeed = 14;

inline constexpr int FormationSlots = 320;
inline constexpr float SlotWidth = 0.9f;
/// What each runner adds to the length of the crowd.
inline constexpr float SlotDepth = 0.2f;
inline constexpr float RunnerRadius = 0.3f;
/// Three abreast, from the outer side of one outer runner to that of the other.
inline constexpr float FormationWidth = 2 * (SlotWidth + RunnerRadius);

/// Beside the crowd and above every piece. A running crowd trails its slots, and so the player starts behind them.
inline constexpr Vec3 PlayerStart{-3.2f, 3.8f, -0.8f};
/// Still ahead of the player's character when the hand, on its way from Play, first takes the joystick.
inline constexpr Vec3 PuckStart{0, 0.8f, 15};

}  // namespace Halvex::Tuning
