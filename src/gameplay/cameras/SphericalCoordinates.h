#pragma once

#include "base/Math.h"

namespace Halvex {

/// A point on a sphere. The angles are in radians: `polar` from +x towards +z, `elevation` up from the level plane.
struct SphericalCoordinates {
    static Vec3 SphericalToCartesian(float radius, float polar, float elevation);
    static SphericalCoordinates CartesianToSpherical(Vec3 point);
    static void CartesianToSpherical(Vec3 point, float& radius, float& polar, float& elevation);

    Vec3 ToCartesian() const { return SphericalToCartesian(radius, polar, elevation); }

    float radius = 0;
    float polar = 0;
    float elevation = 0;
};

}  // namespace Halvex
