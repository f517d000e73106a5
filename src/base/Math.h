#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#define GLM_FORCE_CTOR_INIT
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// World axes: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace Halvex {

// A new vector is zero; a new rotation or matrix is the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is held within 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle within -180 to 180.
Vec3 EulerAngles(Quat rotation);
/// The rotation that faces along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest rotation that takes one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// From -180 to 180; positive when `axis` is on the side of from × to, or square to it.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// A placement: scaled, then turned, then moved.
struct Pose {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};

    Vec3 TransformPoint(Vec3 point) const { return Position + Rotation * (Scale * point); }
    /// An axis that is scaled to nothing maps to 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// The placement of a child. There is no shear: scales multiply axis by axis.
    Pose operator*(const Pose& child) const {
        return {TransformPoint(child.Position), Rotation * child.Rotation, Scale * child.Scale};
    }
    Mat4 Matrix() const;
};

/// An axis-aligned box. `Extents` is half of its size.
struct Bounds {
    Vec3 Center{0};
    Vec3 Extents{0};
};

}  // namespace Halvex
