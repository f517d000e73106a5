#pragma once

#include "base/Math.h"

namespace Halvex {

/// The tuning of the world that a run takes place in.
struct GameConfig {
    bool ShowTimer = false;
    float Gravity = 9;
    /// From the crowd to the bubble that counts it.
    Vec3 CounterOffset{0, 3, 0};
    float VehicleUprightTorque = 5;
    float AISpeed = 15;
    /// Measured to the slot behind the crowd's last member.
    float DistanceBeforeAIRunsTowardsPlayer = 30;
    float AmountOfTimeBeforePushing = 3;
    float TimeToTurnWhite = 0.3f;
    /// Euler angles of the sun, where neither the graphics nor the map set it.
    Vec3 LightDefaultDirection;
    float LightDefaultIntensity = 1;
};

}  // namespace Halvex
