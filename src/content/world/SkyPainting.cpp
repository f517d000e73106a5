/*
 * Builds a sky's backdrop out of flat shapes around an eye at the origin. Each painter draws in a
 * plane of its own and leaves the placing to `OnSky`, so lengths there can be read as degrees.
 */
#include "content/world/SkyPainting.h"

namespace Halvex {
namespace {

// One radian in degrees, about 57.3: a length of 1 seen from there spans 1/57.3 radian, one
// degree.
constexpr float SkyDistance = Degrees(1);

/// The upper outline of overlapping bumps on a level base.
std::vector<Vec2> CloudOutline(Random& random) {
    const std::array<Vec2, 4> bumps{
        {{-1.7f, 0.7f}, {-0.6f, random.Range(1.1f, 1.45f)}, {0.8f, random.Range(0.85f, 1.15f)}, {1.85f, 0.55f}}};
    std::vector<Vec2> outline{{2.4f, 0}, {-2.4f, 0}};
    for (float x = -2.36f; x < 2.4f; x += 0.15f) {
        float y = 0;
        // Each bump is a circle centred on the base, with `bump.y` as its radius; the 0 above
        // keeps the root real where no circle reaches. At x = -2.36 the first gives 0.49 - 0.4356,
        // so y is 0.23.
        for (const Vec2& bump : bumps) y = std::max(y, bump.y * bump.y - (x - bump.x) * (x - bump.x));
        outline.emplace_back(x, std::sqrt(y));
    }
    return outline;
}

}  // namespace

Pose OnSky(float azimuth, float elevation) {
    return Pose{.Rotation = Euler(-elevation, azimuth, 0)} * Upright({0, 0, SkyDistance});
}

void PaintSun(MeshBuilder& sky, float azimuth, float elevation, float radius, Color color) {
    sky.Sides(32).Paint(color.WithAlpha(0.16f));
    // From the largest disc down to the sun itself, all in one plane; the halos overlap, so the
    // glow is denser near the sun.
    for (const float halo : {1.9f, 1.4f}) sky.Disc(radius * halo, OnSky(azimuth, elevation));
    sky.Paint(color).Disc(radius, OnSky(azimuth, elevation));
}

void PaintClouds(MeshBuilder& sky, Random& random, Color bottom, Color top) {
    constexpr int Count = 26;
    for (int i = 0; i < Count; ++i) {
        // Low and high clouds take turns, about 13.8 degrees apart before the jitter.
        const float elevation = i % 2 ? random.Range(2, 4.5f) : random.Range(6, 13);
        Pose pose = OnSky(360.0f * i / Count + random.Range(-3, 3), elevation);
        pose.Scale = Vec3(random.Range(0.9f, 1.3f) + elevation * 0.06f);
        sky.Paint(bottom, top).Polygon(CloudOutline(random), pose);
    }
}

void PaintHills(MeshBuilder& sky, Random& random, Color color, float width, float height, float flatness) {
    sky.Paint(color.WithAlpha(0), color);
    for (float azimuth = -180; azimuth < 180; azimuth += width * random.Range(0.55f, 1)) {
        const float foot = width * random.Range(0.4f, 0.6f), top = foot * flatness;
        const float peak = height * random.Range(0.5f, 1);
        sky.Polygon({{-foot, 0}, {-top, peak * 0.94f}, {0, peak}, {top, peak * 0.96f}, {foot, 0}},
                    OnSky(azimuth, -0.6f));
    }
}

}  // namespace Halvex
