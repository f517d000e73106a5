// The shapes that are turned about an axis.
#include "engine/render/MeshBuilder.h"

namespace Halvex {
namespace {

// Lengths below this count as zero: a ring this near the axis is a single point, profile ends this
// close are joined, and a limb this short has no direction.
constexpr float OnAxis = 1e-5f;

/// Adds the points of an arc about (0, y), its angles counted upwards from level.
void AddArc(std::vector<Vec2>& profile, float radius, float y, float fromDegrees, float toDegrees, int steps) {
    // Both ends are included, so `steps` bands need `steps` + 1 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        profile.emplace_back(radius * std::cos(angle), y + radius * std::sin(angle));
    }
}

/// A point's twin lies at no distance and so adds nothing, which is what makes a crease.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, size_t index) {
    const size_t last = profile.size() - 1;
    // The ends of a closed profile are the same place, so each takes its missing neighbour from
    // beyond the other end, skipping the duplicate. At an open end the point stands in for its own
    // neighbour and only one segment counts.
    const bool isClosed = last > 1 && glm::distance(profile[0], profile[last]) < OnAxis;
    const Vec2 point = profile[index];
    const Vec2 before = profile[index > 0 ? index - 1 : isClosed ? last - 1 : 0];
    const Vec2 after = profile[index < last ? index + 1 : isClosed ? 1 : last];
    const Vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
    // A point on the axis is shared by the whole turn, so a leaning normal would differ from side
    // to side. It points straight down where the profile leaves the axis and straight up where it
    // arrives.
    const bool isPole = std::abs(point.x) < OnAxis && std::abs(along.x) > std::abs(along.y);
    // The direction of travel turned clockwise: a profile that climbs along (0, 1) gets (1, 0),
    // away from the axis. Profiles must therefore run from bottom to top on their outer side.
    return isPole ? Vec2(0, along.x > 0 ? -1 : 1) : Vec2(along.y, -along.x);
}

}  // namespace

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Pose& at) {
    if (profile.size() < 2) return *this;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const auto sides = static_cast<uint32_t>(_sides);
    for (uint32_t ring = 0; ring < profile.size(); ++ring) {
        const Vec2 point = profile[ring];
        const Vec2 normal = ProfileNormal(profile, ring);
        for (uint32_t side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * side / sides;
            const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
            vertices.push_back({outwards * point.x + Axis::Up * point.y, outwards * normal.x + Axis::Up * normal.y});
        }
        // Equal neighbours are a crease: both rings keep their own normals, and no triangles are
        // made in the gap of no height between them.
        if (ring == 0 || point == profile[ring - 1]) continue;

        for (uint32_t side = 0; side < sides; ++side) {
            const uint32_t upper = ring * sides + side;
            // The last side wraps to the first vertex of its ring: with 8 sides, side 7 joins side
            // 0.
            const uint32_t nextUpper = ring * sides + (side + 1) % sides;
            // Each side takes two triangles. The one with its edge on the upper ring collapses
            // when that ring is on the axis, and the other does so for the lower ring, so those
            // are left out.
            if (point.x > OnAxis) indices.insert(indices.end(), {upper - sides, upper, nextUpper});
            if (profile[ring - 1].x > OnAxis) {
                indices.insert(indices.end(), {upper - sides, nextUpper, nextUpper - sides});
            }
        }
    }
    return Shape(std::move(vertices), std::move(indices), at);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Pose& at) {
    std::vector<Vec2> profile;
    // 12 sides give 8 bands of 22.5 degrees. A single band would run from pole to pole along the
    // axis and have no surface, hence at least 2.
    AddArc(profile, radius, 0, -90, 90, std::max(_sides * 2 / 3, 2));
    return Lathe(profile, at);
}

MeshBuilder& MeshBuilder::Dome(float radius, const Pose& at) {
    std::vector<Vec2> profile;
    AddArc(profile, radius, 0, 0, 90, std::max(_sides / 3, 2));
    return Lathe(profile, at);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const Pose& at) {
    // The height includes both caps: height 2 and radius 0.5 put the centres at 0.5 and -0.5. If
    // the caps take up the whole height the centres meet, and `Limb` makes a sphere.
    const Vec3 end = Axis::Up * std::max(height / 2 - radius, 0.0f);
    return Push(at).Limb(-end, end, radius, radius).Pop();
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const float length = glm::distance(from, to);
    if (length < OnAxis) return Sphere(std::max(fromRadius, toRadius), {from});

    const int steps = std::max(_sides / 4, 1);
    std::vector<Vec2> profile;
    // The limb is built upwards from the origin and turned towards `to` afterwards. The gap
    // between the two quarter arcs becomes its straight side.
    AddArc(profile, fromRadius, 0, -90, 0, steps);
    AddArc(profile, toRadius, length, 0, 90, steps);
    return Lathe(profile, {from, FromToRotation(Axis::Up, to - from)});
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Pose& at) {
    return Cone(radius, radius, height, at);
}

MeshBuilder& MeshBuilder::Cone(float bottomRadius, float topRadius, float height, const Pose& at) {
    const Vec2 bottom(bottomRadius, -height / 2);
    const Vec2 top(topRadius, height / 2);
    std::vector<Vec2> profile{bottom, top};
    // A cap needs the axis point and a second copy of the rim, which keeps the edge sharp. An end
    // of radius 0 is a tip and gets neither.
    if (bottomRadius > 0) profile.insert(profile.begin(), {{0, bottom.y}, bottom});
    if (topRadius > 0) profile.insert(profile.end(), {top, {0, top.y}});
    return Lathe(profile, at);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const Pose& at) {
    std::vector<Vec2> profile;
    // A full turn ends where it began, which `ProfileNormal` recognises as closed, so no seam
    // shows in the shading.
    AddArc(profile, tubeRadius, 0, -180, 180, std::clamp(_sides / 2, 3, 8));
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, at);
}

MeshBuilder& MeshBuilder::Disc(float radius, const Pose& at) {
    // Running inwards to the axis makes the normals point up.
    return Lathe({{radius, 0}, {0, 0}}, at);
}

}  // namespace Halvex
