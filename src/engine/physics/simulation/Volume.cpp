/*
 * Reduces a collider to a turned box with a rounding radius, and answers questions of overlap,
 * bounds and size from that alone. With extents of 0 the core is a point and the volume a ball.
 */
#include "engine/physics/simulation/Volume.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr int MostApproaches = 8;
constexpr float Tolerance = 1e-3f;

}  // namespace

Volume Volume::Of(const Collider& collider) {
    const Pose& pose = collider.Object().WorldPose();
    const Shape& shape = collider.Shape();
    const Vec3 scale = glm::abs(pose.Scale);
    // The largest scale wins, as the radius is the same all round: 0.5 under a scale of (1, 3, 2)
    // becomes 1.5.
    return {pose.TransformPoint(shape.Center), pose.Rotation, shape.Extents * scale,
            shape.Radius * std::max({scale.x, scale.y, scale.z})};
}

Vec3 Volume::NearestOnCore(Vec3 point) const {
    // The conjugate undoes a unit rotation, so the clamp works along the box's own axes.
    return Center + Rotation * glm::clamp(glm::conjugate(Rotation) * (point - Center), -Extents, Extents);
}

Vec3 Volume::NearestTo(const Volume& other) const {
    // Going back and forth between two convex shapes closes in on their nearest points.
    Vec3 nearest = Center;
    for (int i = 0; i < MostApproaches; ++i) {
        const Vec3 previous = std::exchange(nearest, NearestOnCore(other.NearestOnCore(nearest)));
        if (glm::distance(previous, nearest) < Tolerance) break;
    }
    return nearest;
}

bool Volume::Overlaps(const Volume& other) const {
    const Vec3 nearest = NearestTo(other);
    // A gap of up to `Tolerance` still counts, which absorbs the error of stopping early.
    return glm::distance(nearest, other.NearestOnCore(nearest)) <= Radius + other.Radius + Tolerance;
}

Bounds Volume::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {Center,
            glm::abs(axes[0]) * Extents.x + glm::abs(axes[1]) * Extents.y + glm::abs(axes[2]) * Extents.z + Radius};
}

float Volume::Size() const {
    const Vec3 sides = 2.0f * (Extents + Radius);
    return sides.x * sides.y * sides.z;
}

}  // namespace Halvex
