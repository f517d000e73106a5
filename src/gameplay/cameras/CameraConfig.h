#pragma once

#include "base/Math.h"

namespace Halvex {

/// A camera's place on a sphere round its target, and its lens.
struct CameraConfig {
    /// From the reference point to the target.
    Vec3 TargetOffset;
    /// Only `MoveToFinalPosition` adds it.
    Vec3 PositionOffet;
    Vec3 RotationOffset;

    float Radius = 10;
    // Degrees for the cameras that orbit, radians for `MoveToFinalPosition`. A polar angle of -90° is behind the
    // target.
    float Polar = -1.58f;
    float Elevation = 0.6f;

    // Each step closes one over this of the gap.
    float RadiusEasing = 1;
    float PolarEasing = 1;
    float ElevationEasing = 1;
    bool RotateToCharacterDirection = false;

    float FOV = 75;
    bool Orthographic = false;
    float OrthSize = 10;

    /// Eases the position and the point looked at, with `EasingDampner` as the time constant.
    bool CartesianEasing = false;
    float EasingDampner = 0.1f;
    /// Looks at the eased point and not at the target itself.
    bool EasingRotate = false;
};

/// A working copy of a `CameraConfig`.
struct CameraConfigData {
    static CameraConfigData Of(const CameraConfig& config);

    float Radius = 10;
    float Polar = -1.58f;
    float Elevation = 0.6f;
    float RadiusEasing = 0;
    float PolarEasing = 0;
    float ElevationEasing = 0;
    bool RotateToCharacterDirection = false;
    Vec3 TargetOffset;
    Vec3 PositionOffet;
    Vec3 RotationOffset;
    float FOV = 0;
    bool Orthographic = false;
    float OrthSize = 10;
    bool Easing = false;
    Vec3 EasingDampner{1};
    bool LookAtEasing = false;
};

}  // namespace Halvex
