/*
 * Builds an icy world under curtains of light: AuroraTheme gathers colours, sun angles, a backdrop
 * painter and three lists of scenery functions into one WorldTheme. A scenery function adds shapes
 * to the builder it is given and takes its variation from the Random passed along. Each lays its
 * floe before it models anything else, and AddFloe raises the builder by FloeHeight, so later
 * heights count from the top of the ice. The builder keeps its paint, glow, side count and pushed
 * poses from call to call, so the order of calls matters.
 */
#include "content/world/SkyPainting.h"
#include "content/world/WorldTheme.h"

namespace Halvex {
namespace {

constexpr Color Snow = Color::Hex(0xF2F7FF);
constexpr Color Ice = Color::Hex(0x6FC3F5);
constexpr Color Pine = Color::Hex(0x14808F);
constexpr Color Lamplight = Color::Hex(0xFFD873);
constexpr std::array Neon{Color::Hex(0x4DFFD8), Color::Hex(0xFF6BE0), Color::Hex(0x9D8BFF)};
constexpr float FloeHeight = 1;

/// Leaves the builder standing on top of the floe.
void AddFloe(MeshBuilder& mesh, Random& random, float radius) {
    const Pose turn = Turned(random.Range(0, 360));
    // The disc reaches beyond the ice, to 2.7 for a floe of radius 2, and lies slightly above
    // zero. Glow returns to 0 at the end, or the ice itself would shine too.
    mesh.Sides(7).Glow(1).Paint(Color::Hex(0x3F7FE0)).Disc(radius * 1.15f + 0.4f, turn * Pose{{0, 0.06f, 0}}).Glow(0);
    mesh.Faceted().Paint(Ice, Snow).Lathe({{radius, 0}, {radius * 0.92f, FloeHeight}, {0, FloeHeight}}, turn);
    mesh.Faceted(false).Push({{0, FloeHeight, 0}});
}

// Modelled one unit high and scaled by height, so every measure below is a fraction of the tree.
// The top tier starts at y 0.6 and its snow ends 0.4 higher, at exactly 1. The pose is popped at
// the end, so several pines can share one floe.
void AddPine(MeshBuilder& mesh, Vec3 foot, float height) {
    mesh.Push(Squashed(foot, Vec3(height))).Sides(8).Paint(Color::Hex(0x5A4470)).Lathe({{0.05f, 0}, {0.05f, 0.2f}});
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 0.29f - 0.065f * tier, y = 0.14f + 0.23f * tier;
        mesh.Paint(Pine, Color::Hex(0x2FC2B0)).Lathe({{radius, y}, {radius * 0.62f, y + 0.15f}});
        // The snow starts 0.01 below the open top of the green skirt and a little wider than it,
        // which covers the hole.
        mesh.Paint(Snow).Lathe({{radius * 0.66f, y + 0.14f}, {0, y + 0.4f}});
    }
    mesh.Pop();
}

void LonePine(MeshBuilder& mesh, Random& random) {
    AddFloe(mesh, random, 2.3f);
    AddPine(mesh, {}, random.Range(6, 7.5f));
}

void Crystals(MeshBuilder& mesh, Random& random) {
    const Color color = PickFrom(Neon, random);
    AddFloe(mesh, random, 2);
    mesh.Sides(5).Faceted().Glow(0.6f).Paint(color * Shade(0.7f), Lerp(color, Colors::White, 0.5f));
    for (int i = 0; i < 4; ++i) {
        // The first crystal stands upright at 1.5 times the size; the other three lean by 28
        // degrees at turns of 120, 240 and 360. The first takes no random size, so only three
        // numbers are drawn here.
        const Pose lean{{}, Euler(i == 0 ? 0 : 28, 120.0f * i, 0), Vec3(i == 0 ? 1.5f : random.Range(0.7f, 1))};
        mesh.Lathe({{0.35f, 0}, {0.55f, 2.7f}, {0, 3.7f}}, lean);
    }
}

void Snowman(MeshBuilder& mesh, Random& random) {
    constexpr Color Coal = Color::Hex(0x23305A);
    AddFloe(mesh, random, 2.2f);
    mesh.Sides(10).Glow(0.3f).Paint(Snow).Sphere(1.35f, {{0, 1.1f, 0}}).Sphere(0.95f, {{0, 2.9f, 0}});
    mesh.Sides(8).Paint(Neon[1]).Torus(0.75f, 0.2f, {{0, 2.25f, 0}});
    mesh.Paint(Coal).Lathe({{1, 3.6f}, {0.6f, 3.7f}, {0.65f, 4.6f}, {0, 4.6f}}).Sides(5);
    // An eye lies about 0.97 from the middle of the head, whose radius is 0.95, so it just clears
    // the surface. Moving the head means moving these and the nose with it.
    for (const float side : BothSides) mesh.Disc(0.12f, Upright({side * 0.32f, 3.15f, -0.88f}));
    mesh.Paint(Color::Hex(0xFF8A1F)).Lathe({{0.16f, 0}, {0, 0.8f}}, Upright({0, 2.9f, -0.85f}));
}

void PineWood(MeshBuilder& mesh, Random& random) {
    AddFloe(mesh, random, 5);
    AddPine(mesh, {-1.4f, 0, 1.5f}, 10);
    AddPine(mesh, {2, 0, 0.3f}, 7.5f);
    AddPine(mesh, {-0.6f, 0, -2.2f}, 5.5f);
}

void Igloo(MeshBuilder& mesh, Random& random) {
    AddFloe(mesh, random, 5);
    AddPine(mesh, {2.2f, 0, 2.4f}, 8);
    mesh.Sides(12).Faceted().Paint(Color::Hex(0xC5E2FF), Snow).Dome(2.8f, {{-0.5f, 0, 0}});
    mesh.Cylinder(1.4f, 2, Upright({-0.5f, 0.2f, -2.5f})).Faceted(false);
    mesh.Glow(1).Paint(Lamplight).Disc(1, Upright({-0.5f, 0.2f, -3.55f}));
}

void Iceberg(MeshBuilder& mesh, Random& random) {
    AddFloe(mesh, random, 10);
    mesh.Sides(5).Faceted().Paint(Color::Hex(0x4F8FE8), Snow);
    // The middle number is the height of a peak, not a position: the first is 15 high, stands at x
    // 0, z 2 and has a base radius of 6.75.
    for (const Vec3& peak : {Vec3(0, 15, 2), Vec3(-4, 9, -2), Vec3(4.5f, 7, -2)}) {
        const Pose at = Turned(random.Range(0, 360), {peak.x, 0, peak.z});
        mesh.Lathe({{peak.y * 0.45f, 0}, {peak.y * 0.22f, peak.y * 0.65f}, {0, peak.y}}, at);
    }
}

/// A wavy curtain of light round the sky, brightest along its lower hem.
void PaintCurtain(MeshBuilder& sky, Color color, float elevation, float phase) {
    // Step has to divide 360 evenly. The 180 quads then close the ring, and each right edge uses
    // the same azimuth as the next left edge, so no gap opens between them.
    constexpr float Step = 2;
    const auto point = [&](float azimuth, float rise) {
        // Both sines make a whole number of waves per turn, 9 and 21, so the hem meets itself at
        // 360 degrees; a fraction would leave a jump there. Together they move it by at most 2, so
        // a curtain at elevation 7 has its hem between 5 and 9.
        const float wave = std::sin(Radians(azimuth * 9) + phase) * 1.5f + std::sin(Radians(azimuth * 21)) * 0.5f;
        return OnSky(azimuth, elevation + wave + rise).Position;
    };
    for (float left = 0; left < 360; left += Step) {
        const float right = left + Step;
        sky.Paint(color.WithAlpha(0.55f), color.WithAlpha(0));
        sky.Quad(point(left, 0), point(left, 5), point(right, 5), point(right, 0));
    }
}

void PaintSky(MeshBuilder& sky, Random& random) {
    for (int star = 0; star < 420; ++star) {
        const float size = random.Range(0.08f, 0.26f), azimuth = random.Range(0, 360);
        sky.Paint(Colors::White).Polygon(StarOutline(4, size, size * 0.4f), OnSky(azimuth, random.Range(2.5f, 26)));
    }
    PaintCurtain(sky, Neon[1], 7, 2);
    PaintCurtain(sky, Neon[0], 3.8f, 0);
    PaintSun(sky, -11, 7, 1.5f, Color::Hex(0xFFF8DC));
    PaintHills(sky, random, Color::Hex(0xBFD0FF, 0.8f), 8, 3, 0.05f);
}

}  // namespace

// Designated initialisers have to follow the order in which WorldTheme declares its fields. The
// scenery lists hold the functions themselves, which is why these all take the same two
// parameters.
WorldTheme AuroraTheme() {
    return {.Zenith = Color::Hex(0x1A1660),
            .Horizon = Color::Hex(0x5A62D6),
            .Haze = Color::Hex(0x2B3AA6),
            .Ambient = Color::Hex(0x929EDE),
            .SunAngles = {50, -42, 0},
            .Causeway = {.Paving = Color::Hex(0xDAE5FF),
                         .OtherPaving = Color::Hex(0xC9D7FA),
                         .Marking = Colors::White,
                         .Kerb = Neon[0],
                         .OtherKerb = Color::Hex(0x5B4FD6),
                         .Wall = Color::Hex(0x8FB4F5)},
            .Sea = {.Deep = Color::Hex(0x172470), .Shallow = Color::Hex(0x2447B0), .Ripple = Color::Hex(0x5CC8F0)},
            .Backdrop = PaintSky,
            .Near = {Crystals, LonePine, Crystals, Snowman, LonePine},
            .Middle = {PineWood, Igloo, PineWood},
            .Far = {Iceberg}};
}

}  // namespace Halvex
