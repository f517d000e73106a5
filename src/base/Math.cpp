/*
 * Builds rotations, takes them apart again, and places points in scaled, turned frames.
 * `AngleAxis`, `LookRotation` and `FromToRotation` normalise their directions first, so one too
 * short to use becomes zero and is met by a plain test or falls through to the identity. Where two
 * directions line up and leave no axis between them, `AnyPerpendicular` supplies one.
 */
#include "base/Math.h"

namespace Halvex {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // A unit direction is at least 25 degrees off the axis chosen here, so the product cannot
    // vanish.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

// At a pitch of 90 only yaw minus roll survives: Euler(90, 30, 10) comes back as (90, 20, 0).
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Facing straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // At 90 degrees this is (1, axis), which normalises to the half angle of 45 that a quaternion
    // holds. Opposed directions would make it zero, hence the case above.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence `abs`; the clamp keeps a dot
    // rounded above 1 from making `acos` return NaN.
    const float apart = Degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    return apart <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / apart);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 normal = glm::cross(from, to);
    const float angle = Degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(axis, normal) >= 0 ? angle : -angle;
}

Vec3 Pose::InverseTransformPoint(Vec3 point) const {
    // Undoes `TransformPoint` in reverse order. The conjugate is the inverse only while `Rotation`
    // is a unit quaternion.
    Vec3 local = glm::conjugate(Rotation) * (point - Position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = Scale[axis] == 0 ? 0 : local[axis] / Scale[axis];
    return local;
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {Vec4(axes[0] * Scale.x, 0), Vec4(axes[1] * Scale.y, 0), Vec4(axes[2] * Scale.z, 0), Vec4(Position, 1)};
}

}  // namespace Halvex
