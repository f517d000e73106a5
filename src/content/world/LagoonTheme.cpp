/*
 * Builds a tropical sea world, returned by LagoonTheme as a WorldTheme of colours, a backdrop
 * painter and scenery functions. Land pieces begin with AddIsland or, for bare rocks and the
 * floating ring, AddShallows; the sailboat has neither. AddIsland leaves the builder's pose alone,
 * so what stands on the sand brings its own height, usually a little below the surface to hide the
 * joint. Paint and side counts carry over from one call to the next.
 */
#include "content/world/SkyPainting.h"
#include "content/world/WorldTheme.h"

namespace Halvex {
namespace {

constexpr Color Foam = Color::Hex(0xE4FFFB);
constexpr Color Sand = Color::Hex(0xFFE8A8);
constexpr Color Coral = Color::Hex(0xFF6F7D);
constexpr Color DarkLeaf = Color::Hex(0x1FA85A);
constexpr Color LightLeaf = Color::Hex(0x7BE05A);
constexpr Color Wood = Color::Hex(0xB9794A);
constexpr float IslandHeight = 0.9f;

void AddShallows(MeshBuilder& mesh, float radius) {
    mesh.Sides(14).Glow(1).Paint(Color::Hex(0x7DF0E2)).Disc(radius * 1.3f + 0.4f, {{0, 0.06f, 0}});
    // The foam is smaller and 0.04 higher than the pale water, so it shows on top: for radius 2.2
    // they reach 2.6 and 3.26. The 14 sides stay set, and AddIsland uses them for the sand.
    mesh.Paint(Foam).Disc(radius + 0.4f, {{0, 0.1f, 0}}).Glow(0);
}

void AddIsland(MeshBuilder& mesh, float radius) {
    AddShallows(mesh, radius);
    mesh.Paint(Color::Hex(0xF7CF85), Sand)
        .Lathe({{radius, 0}, {radius * 0.75f, IslandHeight * 0.8f}, {0, IslandHeight}});
}

void AddPalm(MeshBuilder& mesh, Random& random, Vec3 foot, float height) {
    constexpr int Joints = 4, Leaves = 7;
    mesh.Push(Turned(random.Range(0, 360), foot)).Sides(6).Paint(Wood, Color::Hex(0xDDA46A));
    for (int joint = 0; joint < Joints; ++joint) {
        const float length = height / Joints, radius = 0.36f - 0.04f * joint;
        // Each joint stands on the end of the last and leans 6 degrees more, 24 in all, while the
        // random turn above decides which way. Starting 0.1 below the joint hides the crack that
        // the bend opens.
        mesh.Lathe({{radius * 0.8f, -0.1f}, {radius, length}}).Push({{0, length, 0}, Euler(0, 0, 6)});
    }
    mesh.Sway(1).Faceted();
    for (int leaf = 0; leaf < Leaves; ++leaf) {
        const Vec3 root{0, 0, 0}, ridge{0, 0.85f, 1.5f}, tip{0, -0.6f, 3.2f};
        const Vec3 left{-0.75f, 0.35f, 1.5f}, right{0.75f, 0.35f, 1.5f};
        mesh.Push({{}, Euler(random.Range(-12, 12), 360.0f * leaf / Leaves, 0)}).Paint(DarkLeaf, LightLeaf);
        // The first four triangles meet at the raised ridge, point 2; the last two close the
        // underside without it.
        mesh.Shape({{root}, {left}, {ridge}, {right}, {tip}}, {0, 1, 2, 0, 2, 3, 1, 4, 2, 2, 4, 3, 0, 3, 1, 1, 3, 4});
        mesh.Pop();
    }
    mesh.Sway(0).Faceted(false);
    // Five pops, one more than the joints, undo the palm's first pose and one for each joint; the
    // leaves have already popped theirs. A missing pop would put the next palm at the top of this
    // one.
    for (int level = 0; level <= Joints; ++level) mesh.Pop();
}

void PalmIslet(MeshBuilder& mesh, Random& random) {
    AddIsland(mesh, 2.2f);
    AddPalm(mesh, random, {0, 0.6f, 0}, random.Range(5.5f, 7));
}

void Rocks(MeshBuilder& mesh, Random& random) {
    AddShallows(mesh, 1.6f);
    mesh.Paint(Color::Hex(0x8494B8), Color::Hex(0xD5DDF0));
    AddBoulder(mesh, random, {0, 0, 0}, 1.6f);
    AddBoulder(mesh, random, {1, 0, -1.1f}, 0.8f);
}

void LifeRing(MeshBuilder& mesh, Random&) {
    AddShallows(mesh, 1.1f);
    mesh.Sway(1).Sides(12).Paint(Coral).Torus(1, 0.4f, {{0, 0.35f, 0}}).Sides(8).Paint(Colors::White);
    // The bands are 0.43 thick against the ring's 0.4, so they wrap round it and show.
    for (const float side : BothSides) mesh.Cylinder(0.43f, 0.5f, Upright({side * 0.98f, 0.35f, 0}));
}

void PalmIsland(MeshBuilder& mesh, Random& random) {
    AddIsland(mesh, 4.8f);
    AddPalm(mesh, random, {-1.4f, 0.7f, 1}, 8);
    AddPalm(mesh, random, {1.6f, 0.7f, -0.4f}, 5.5f);
    mesh.Sides(8).Paint(DarkLeaf, LightLeaf).Dome(1.2f, {{0, 0.7f, -1.6f}}).Dome(0.8f, {{-1.4f, 0.7f, -1.9f}});
}

void HutIsland(MeshBuilder& mesh, Random& random) {
    AddIsland(mesh, 4.8f);
    mesh.Sides(8).Paint(Color::Hex(0xFFF5E0)).Lathe({{1.7f, 0.6f}, {1.7f, 3.2f}});
    mesh.Paint(Wood).Box({0.9f, 1.7f, 0.4f}, {{0, 1.6f, -1.55f}});
    // The roof spans 2.95 to 5.25, so its eaves hang below the wall top at 3.2 and hide the open
    // edge.
    mesh.Faceted().Paint(Color::Hex(0xE8963C), Color::Hex(0xFFD166)).Cone(2.7f, 0, 2.3f, {{0, 4.1f, 0}}).Faceted(false);
    AddPalm(mesh, random, {2.6f, 0.5f, 1.6f}, 7);
}

void Sailboat(MeshBuilder& mesh, Random&) {
    mesh.Sway(1).Sides(10).Paint(Coral).Lathe({{0.6f, -0.2f}, {1, 1}}, Squashed({}, {3, 1, 1.2f}));
    // The deck has the same squash as the hull and lies at its rim, which closes the open top.
    mesh.Paint(Sand).Disc(1, Squashed({0, 1, 0}, {3, 1, 1.2f}));
    mesh.Sides(5).Paint(Wood).Cylinder(0.1f, 6, {{0, 4, 0}}).Glow(0.5f);
    mesh.Paint(Colors::White).Extrude({{0.2f, 1.7f}, {0.2f, 7}, {2.8f, 1.7f}}, 0.06f);
    mesh.Paint(Color::Hex(0xFFD84D)).Extrude({{-0.2f, 1.7f}, {-0.2f, 6}, {-2.2f, 1.7f}}, 0.06f);
}

void Lighthouse(MeshBuilder& mesh, Random& random) {
    AddIsland(mesh, 6);
    AddBoulder(mesh.Paint(Color::Hex(0x8494B8), Color::Hex(0xD5DDF0)), random, {2.5f, 0.5f, -1.5f}, 2);
    AddStripedPole(mesh.Sides(10), 2.1f, 1.3f, 12, 5, Colors::White, Coral);
    // The parts stack without gaps: the gallery fills 12 to 12.4, the lamp 12.4 to 13.9 and the
    // roof 13.9 to 15.3. A change to the tower's height of 12 means shifting all three.
    mesh.Paint(Colors::White).Cylinder(1.9f, 0.4f, {{0, 12.2f, 0}}).Paint(Coral).Cone(1.6f, 0, 1.4f, {{0, 14.6f, 0}});
    mesh.Glow(1).Paint(Color::Hex(0xFFE97A)).Lathe({{1, 12.4f}, {1, 13.9f}});
}

void GreenIsland(MeshBuilder& mesh, Random& random) {
    AddIsland(mesh, 10);
    // The dome is stretched to 5.5 * 1.6 = 8.8 high, which puts the hilltop at 9.3.
    mesh.Sides(10).Paint(DarkLeaf, LightLeaf).Dome(5.5f, Squashed({1, 0.5f, 2}, {1, 1.6f, 1}));
    mesh.Dome(3.8f, Squashed({-3, 0.5f, -1}, {1, 1.3f, 1}));
    AddPalm(mesh, random, {3, 0.6f, -5}, 7);
}

void PaintSky(MeshBuilder& sky, Random& random) {
    PaintSun(sky, 11, 7, 1.9f, Color::Hex(0xFFFBD8));
    PaintClouds(sky, random, Color::Hex(0xE6F6FF, 0.7f), Colors::White);
    PaintHills(sky, random, Color::Hex(0x6CC4E8, 0.8f), 13, 3, 0.22f);
}

}  // namespace

// An entry may appear twice in a list, as PalmIslet does in Near. LifeRing and Sailboat leave
// their Random unnamed, but need the parameter to fit here.
WorldTheme LagoonTheme() {
    return {.Zenith = Color::Hex(0x2A9DFF),
            .Horizon = Color::Hex(0xC4F1FF),
            .Haze = Color::Hex(0x55D6EE),
            .Ambient = Color::Hex(0xA6B6DC),
            .SunAngles = {52, 38, 0},
            .Causeway = {.Paving = Color::Hex(0xF6F0E8),
                         .OtherPaving = Color::Hex(0xEAE0D2),
                         .Marking = Colors::White,
                         .Kerb = Color::Hex(0x1FC7B6),
                         .OtherKerb = Colors::White,
                         .Wall = Color::Hex(0xF0DDB8)},
            .Sea = {.Deep = Color::Hex(0x0FA6DE), .Shallow = Color::Hex(0x2FD6E4), .Ripple = Color::Hex(0xB5F6F8)},
            .Backdrop = PaintSky,
            .Near = {PalmIslet, Rocks, PalmIslet, LifeRing},
            .Middle = {PalmIsland, Sailboat, HutIsland, PalmIsland},
            .Far = {GreenIsland, Lighthouse, GreenIsland}};
}

}  // namespace Halvex
