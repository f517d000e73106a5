/*
 * Converts between a point and its radius and two angles, with the height on y.
 */
#include "gameplay/cameras/SphericalCoordinates.h"

#include <limits>

namespace Halvex {

Vec3 SphericalCoordinates::SphericalToCartesian(float radius, float polar, float elevation) {
    const float level = radius * std::cos(elevation);
    return {level * std::cos(polar), radius * std::sin(elevation), level * std::sin(polar)};
}

SphericalCoordinates SphericalCoordinates::CartesianToSpherical(Vec3 point) {
    SphericalCoordinates result;
    CartesianToSpherical(point, result.radius, result.polar, result.elevation);
    return result;
}

void SphericalCoordinates::CartesianToSpherical(Vec3 point, float& radius, float& polar, float& elevation) {
    // Keeps 0 / 0 out of the quotient below: for x = 0 and z = 1 it overflows to infinity, whose
    // arctangent is π/2.
    if (point.x == 0) point.x = std::numeric_limits<float>::denorm_min();
    radius = glm::length(point);
    // The arctangent only covers the half with positive x, so (-1, 0, -1) takes π/4 + π = 5π/4.
    polar = std::atan(point.z / point.x) + (point.x < 0 ? Pi : 0);
    elevation = radius > 0 ? std::asin(point.y / radius) : 0;
}

}  // namespace Halvex
