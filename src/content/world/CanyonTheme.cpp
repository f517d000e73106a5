/*
 * Builds a desert of layered rock, which CanyonTheme returns as a WorldTheme of colours, a
 * backdrop painter and scenery functions. Most of the scenery rests on AddMesa, which restores the
 * builder's pose and returns the height of the rock, so that a caller can put a cactus or a
 * boulder on top. Those heights are random, so anything placed on a mesa has to use the returned
 * value.
 */
#include "content/world/SkyPainting.h"
#include "content/world/WorldTheme.h"

namespace Halvex {
namespace {

constexpr std::array Strata{Color::Hex(0xB9505A), Color::Hex(0xDE7458), Color::Hex(0xF5B27E), Color::Hex(0xD2624F)};
constexpr Color Dust = Color::Hex(0xFFCE92);
constexpr Color Cactus = Color::Hex(0x2E9E62);
constexpr Color LightCactus = Color::Hex(0x79D17A);

/// A flat-topped rock in layers. Returns the height of its top.
float AddMesa(MeshBuilder& mesh, Random& random, float radius, int layers) {
    mesh.Push(Turned(random.Range(0, 360))).Sides(7).Faceted();
    // The foot starts 1.3 times as wide as the rock, so the lowest layer flares outwards.
    Vec2 edge(radius * 1.3f, 0);
    for (int layer = 0; layer < layers; ++layer) {
        // Braces evaluate from left to right, so the width is drawn before the height. Each layer
        // is 1.2 to 2.2 high, giving two layers a top between 2.4 and 4.4. A layer may come out
        // wider than the one below, which makes a ledge.
        const Vec2 next{radius * random.Range(0.85f, 1) * (1 - 0.03f * layer), edge.y + random.Range(1.2f, 2.2f)};
        mesh.Paint(Strata[layer % Strata.size()]).Lathe({edge, next});
        edge = next;
    }
    mesh.Paint(Dust).Disc(edge.x, {{0, edge.y, 0}}).Faceted(false).Pop();
    return edge.y;
}

void AddCactus(MeshBuilder& mesh, Random& random, float ground) {
    const float height = random.Range(3, 4);
    mesh.Push({{0, ground, 0}}).Sides(8).Paint(Cactus, LightCactus).Limb({}, {0, height, 0}, 0.48f, 0.52f).Sides(6);
    for (const float side : BothSides) {
        // Each arm draws its own shoulder height, so the two seldom match.
        const Vec3 shoulder{0, height * random.Range(0.35f, 0.6f), 0};
        const Vec3 elbow = shoulder + Vec3(side * 1.15f, 0.15f, 0);
        mesh.Limb(shoulder, elbow, 0.3f, 0.3f).Limb(elbow, elbow + Axis::Up * 1.2f, 0.32f, 0.34f);
    }
    mesh.Paint(Color::Hex(0xFF7AB8)).Dome(0.26f, {{0, height + 0.45f, 0}}).Pop();
}

void CactusRock(MeshBuilder& mesh, Random& random) {
    // The mesa is an argument, so it is finished before AddCactus begins, and its height arrives
    // as the ground.
    AddCactus(mesh, random, AddMesa(mesh, random, 1.8f, 2));
}

void Boulders(MeshBuilder& mesh, Random& random) {
    mesh.Paint(Strata[0], Strata[2]);
    AddBoulder(mesh, random, {0, 0, 0}, 1.9f);
    AddBoulder(mesh, random, {-1.2f, 0, -1.6f}, 1);
}

void BalancedRock(MeshBuilder& mesh, Random& random) {
    const float top = AddMesa(mesh, random, 1.1f, 4);
    // The boulder's radius of 1.5 exceeds the column's 1.1, so it overhangs. Its paint is set
    // first because AddBoulder takes no colour.
    AddBoulder(mesh.Paint(Strata[3], Strata[2]), random, {0, top + 0.3f, 0}, 1.5f);
}

void Butte(MeshBuilder& mesh, Random& random) {
    AddCactus(mesh, random, AddMesa(mesh, random, 3.8f, 4));
}

void TallButte(MeshBuilder& mesh, Random& random) {
    AddMesa(mesh, random, 3.2f, 7);
    // The shift comes after the first mesa, which thus stays in the middle. Three layers reach 6.6
    // at most and seven at least 8.4, so this one is always the lower.
    AddMesa(mesh.Push({{1.5f, 0, -4}}), random, 2, 3);
}

void Balloon(MeshBuilder& mesh, Random& random) {
    constexpr std::array Cloths{Color::Hex(0x2CC5C0), Color::Hex(0x9B6BFF), Color::Hex(0xFF6F91)};
    const std::array<Vec2, 8> profile{
        {{0.6f, 0}, {1.6f, 1.2f}, {2.3f, 2.4f}, {2.5f, 3.4f}, {2.2f, 4.5f}, {1.5f, 5.2f}, {0.7f, 5.55f}, {0, 5.65f}}};
    const Color cloth = PickFrom(Cloths, random);
    mesh.Push({{0, random.Range(8, 11), 0}}).Sway(1).Sides(12).Glow(0.3f);
    // Starts at 1 because each band joins a point to the one before it. Eight points give seven
    // bands, and the odd ones take the cloth colour, so mouth and crown match.
    for (size_t band = 1; band < profile.size(); ++band) {
        mesh.Paint(band % 2 ? cloth : Color::Hex(0xFFF3D6)).Lathe({profile[band - 1], profile[band]});
    }
    mesh.Paint(Color::Hex(0x8A5238)).Box({1, 0.8f, 1}, {{0, -1.3f, 0}});
    // The ropes run from -0.95 to 0.05, which takes them into the basket, whose top is at -0.9,
    // and through the balloon's mouth at 0.
    for (const float side : BothSides) mesh.Box({0.07f, 1, 0.07f}, {{side * 0.45f, -0.45f, 0}});
}

void Tableland(MeshBuilder& mesh, Random& random) {
    AddMesa(mesh, random, 9, 8);
    AddMesa(mesh.Push({{0, 0, 15}}), random, 6, 6);
}

void PaintSky(MeshBuilder& sky, Random& random) {
    PaintSun(sky, -3, 3.6f, 3.4f, Color::Hex(0xFFF4C2));
    PaintClouds(sky, random, Color::Hex(0xFFD9A0, 0.8f), Color::Hex(0xFF9FA8, 0.8f));
    PaintHills(sky, random, Color::Hex(0xD9708A, 0.9f), 10, 3.2f, 0.6f);
}

}  // namespace

WorldTheme CanyonTheme() {
    return {.Zenith = Color::Hex(0xE0559C),
            .Horizon = Color::Hex(0xFFCF8A),
            .Haze = Color::Hex(0xF5987A),
            .Ambient = Color::Hex(0xB89CC0),
            .SunAngles = {44, 58, 0},
            .Causeway = {.Paving = Color::Hex(0xFBEDE6),
                         .OtherPaving = Color::Hex(0xF2DED6),
                         .Marking = Colors::White,
                         .Kerb = Color::Hex(0x8C4A8F),
                         .OtherKerb = Color::Hex(0xFFF3D6),
                         .Wall = Color::Hex(0xE0A080)},
            .Sea = {.Deep = Color::Hex(0x157F96), .Shallow = Color::Hex(0x33B5B0), .Ripple = Color::Hex(0xFFD9A8)},
            .Backdrop = PaintSky,
            .Near = {CactusRock, Boulders, CactusRock, BalancedRock},
            .Middle = {Butte, TallButte, Balloon, Butte, TallButte},
            .Far = {Tableland}};
}

}  // namespace Halvex
