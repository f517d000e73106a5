/*
 * Flattens a configuration into a plain value, so that later changes to either leave the other
 * alone.
 */
#include "gameplay/cameras/CameraConfig.h"

namespace Halvex {

CameraConfigData CameraConfigData::Of(const CameraConfig& config) {
    // Three fields change on the way: `CartesianEasing` becomes `Easing`, `EasingRotate` becomes
    // `LookAtEasing`, and `EasingDampner` is spread over the axes, so 0.1 becomes (0.1, 0.1, 0.1).
    return {.Radius = config.Radius,
            .Polar = config.Polar,
            .Elevation = config.Elevation,
            .RadiusEasing = config.RadiusEasing,
            .PolarEasing = config.PolarEasing,
            .ElevationEasing = config.ElevationEasing,
            .RotateToCharacterDirection = config.RotateToCharacterDirection,
            .TargetOffset = config.TargetOffset,
            .PositionOffet = config.PositionOffet,
            .RotationOffset = config.RotationOffset,
            .FOV = config.FOV,
            .Orthographic = config.Orthographic,
            .OrthSize = config.OrthSize,
            .Easing = config.CartesianEasing,
            .EasingDampner = Vec3(config.EasingDampner),
            .LookAtEasing = config.EasingRotate};
}

}  // namespace Halvex
