/*
 * Supplies the building blocks of the world's models: a process-wide cache of finished meshes,
 * poses and outlines, and routines that append shapes to a caller's MeshBuilder. SharedModel runs
 * its modelling function on a cache miss and from then on hands out the stored mesh. The routines
 * that append build no mesh themselves, and paint or side counts that they set stay set on the
 * builder for whatever the caller adds next.
 */
#include "content/world/Modelling.h"

#include <map>

#include "engine/ProcessState.h"

namespace Halvex {
namespace {

struct SharedModels {
    std::map<std::tuple<std::string, float, float, float>, SharedMesh> Meshes;
};

}  // namespace

SharedMesh SharedModel(std::string_view name, Vec3 size, const std::function<void(MeshBuilder&)>& model) {
    // The function is no part of the key: a second call with the same name and size gets the first
    // one's mesh, even if its function would model something else. The reference stays valid if
    // the function asks for further shared models, since a map's entries don't move.
    SharedMesh& mesh = ProcessWide<SharedModels>().Meshes[{std::string(name), size.x, size.y, size.z}];
    if (!mesh) {
        MeshBuilder builder;
        model(builder);
        mesh = builder.Build();
    }
    return mesh;
}

Pose Upright(Vec3 position, Vec3 scale) {
    return {position, Euler(-90, 0, 0), scale};
}

Pose AlongX(Vec3 position) {
    return {position, Euler(0, 0, -90)};
}

Pose Squashed(Vec3 position, Vec3 scale) {
    return {.Position = position, .Scale = scale};
}

Pose Turned(float degrees, Vec3 position) {
    return {position, Euler(0, degrees, 0)};
}

Vec2 OnCircle(float degrees, float radius) {
    return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the radii, counterclockwise from the top. With 5 points they
        // are 36 degrees apart: the first tip at 90, the first notch at 126.
        outline.push_back(OnCircle(90 + 180.0f * i / points, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vec2> ChevronOutline(float width, float thickness) {
    // A width of 6 and a thickness of 2 give x 3, rise 1 and half 1: the tip is at y 2, the notch
    // below it at 0, and the ends reach down to -2.
    const float x = width / 2, rise = width / 6, half = thickness / 2;
    return {{-x, -rise - half}, {-x, -rise + half}, {0, rise + half},
            {x, -rise + half},  {x, -rise - half},  {0, rise - half}};
}

void AddStroke(MeshBuilder& mesh, std::span<const Vec2> points, float width, float z) {
    for (size_t i = 0; i < points.size(); ++i) {
        mesh.Disc(width / 2, Upright({points[i], z}));
        if (i == 0) continue;
        const Vec2 from = points[i - 1], to = points[i];
        // The segment's direction turned a quarter to the left, half a width long. Successive
        // points have to differ, or there is no direction to normalise.
        const Vec2 left = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
        mesh.Quad({from + left, z}, {to + left, z}, {to - left, z}, {from - left, z});
    }
}

void AddStripedPole(MeshBuilder& mesh, float bottomRadius, float topRadius, float height, int bands, Color first,
                    Color second) {
    const auto edge = [&](int band) {
        // A profile point, with the radius as x and the height as y. Neighbouring bands compute
        // their common edge from the same number, so they meet exactly. From radius 1 to 0.5 over
        // height 4 in 4 bands, edge 1 is (0.875, 1).
        return Lerp(Vec2(bottomRadius, 0), Vec2(topRadius, height), static_cast<float>(band) / bands);
    };
    for (int band = 0; band < bands; ++band) mesh.Paint(band % 2 ? second : first).Lathe({edge(band), edge(band + 1)});
    mesh.Disc(topRadius, {{0, height, 0}});
}

void AddBoulder(MeshBuilder& mesh, Random& random, Vec3 position, float radius) {
    // Braced lists are evaluated from left to right, so the random numbers are drawn in a fixed
    // order and a seed gives the same stone again.
    const Quat tilt = Euler({random.Range(-14, 14), random.Range(0, 360), random.Range(-14, 14)});
    const Vec3 scale = Vec3{1, random.Range(0.8f, 1.3f), random.Range(0.7f, 1)} * radius;
    // The profile starts at -0.3, below the position, so that the tilt doesn't lift the rim out of
    // the ground.
    mesh.Faceted().Sides(5).Lathe({{0.9f, -0.3f}, {1, 0.3f}, {0.55f, 0.9f}, {0, 1}}, {position, tilt, scale});
    mesh.Faceted(false);
}

void AddCloud(MeshBuilder& mesh, Random& random, float radius, Color bottom, Color top) {
    constexpr int Lumps = 4;
    mesh.Sides(10).Paint(bottom, top).Dome(radius * 0.62f);
    for (int i = 0; i < Lumps; ++i) {
        // The lumps are 90 degrees apart, give or take 25 each, so neighbours stay between 40 and
        // 140 degrees apart and the heap looks uneven without bunching up.
        const Vec2 at = OnCircle(360.0f * i / Lumps + random.Range(-25, 25), radius * 0.6f);
        mesh.Sides(9).Dome(radius * random.Range(0.34f, 0.48f), {{at.x, 0, at.y}});
    }
}

}  // namespace Halvex
