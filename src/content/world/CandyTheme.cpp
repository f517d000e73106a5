/*
 * Builds a world of sweets standing on pink clouds, handed over by CandyTheme as one WorldTheme of
 * colours, a backdrop painter and scenery functions. The scenery functions reach the cloud through
 * AddFlossCloud, which leaves the builder at ground level but with a faint glow that the sweets
 * modelled after it keep. Several functions also leave poses pushed when they return, so each one
 * needs a builder whose pose nobody relies on afterwards.
 */
#include "content/world/SkyPainting.h"
#include "content/world/WorldTheme.h"

namespace Halvex {
namespace {

constexpr Color Strawberry = Color::Hex(0xFF6FAE);
constexpr Color Mint = Color::Hex(0x5FE6C4);
constexpr Color Lemon = Color::Hex(0xFFE066);
constexpr Color Grape = Color::Hex(0xB388FF);
constexpr Color Biscuit = Color::Hex(0xF2B777);
constexpr Color Cherry = Color::Hex(0xFF3B64);
constexpr Color Floss = Color::Hex(0xFFB5DD);
constexpr std::array Flavours{Strawberry, Mint, Lemon, Grape};

void AddFlossCloud(MeshBuilder& mesh, Random& random, float radius) {
    // Glow is set before the cloud is added and lowered to 0.2 afterwards, not to 0, so what the
    // caller models next still shines a little.
    AddCloud(mesh.Glow(0.55f), random, radius, Floss, Colors::White);
    mesh.Glow(0.2f);
}

void FlossCloud(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 3.2f);
}

void Lollipop(MeshBuilder& mesh, Random& random) {
    constexpr int Rings = 5;
    constexpr float Radius = 1.9f;
    const float height = random.Range(6, 8);
    const Color flavour = PickFrom(Flavours, random);
    AddFlossCloud(mesh, random, 2.2f);
    mesh.Sides(6).Paint(Colors::White).Lathe({{0.16f, 0}, {0.16f, height}});
    // The sweet is modelled lying flat, with y as its thickness, and Upright then stands it on
    // edge. Sway is set only now, after the stick has been modelled.
    mesh.Sides(16).Sway(0.5f).Push(Upright({0, height, 0}));
    mesh.Paint(flavour).Lathe({{0, -0.35f}, {Radius, -0.25f}, {Radius, 0.25f}});
    for (int ring = 0; ring < Rings; ++ring) {
        // Each ring covers a fifth of the radius and starts where the last one ended: 1.9, 1.52,
        // 1.14, 0.76 and 0.38. The inner edge of the last falls at 0, so the spiral face has no
        // hole.
        const float outer = Radius * (Rings - ring) / Rings;
        mesh.Paint(ring % 2 ? Colors::White : flavour).Lathe({{outer, 0.25f}, {outer - Radius / Rings, 0.25f}});
    }
}

void CandyCane(MeshBuilder& mesh, Random& random) {
    constexpr int Bends = 7;
    constexpr float Radius = 0.42f, Height = 6.4f, Step = 0.56f;
    AddFlossCloud(mesh, random, 2);
    AddStripedPole(mesh.Sides(8), Radius, Radius, Height, 10, Cherry, Colors::White);
    mesh.Push({{0, Height, 0}});
    // The poses pile up, each bend turning a further 27 degrees from the end of the one before.
    // Seven bends make 189 degrees, a little over half a turn. None is popped, so the Dome after
    // the loop lands on the far end and closes it.
    for (int bend = 0; bend < Bends; ++bend) {
        mesh.Push({.Rotation = Euler(0, 0, 27)}).Paint(bend % 2 ? Colors::White : Cherry);
        // The section begins 0.12 before its joint and runs 0.08 past the next, and this overlap
        // fills the wedge that would open on the outside of the curve.
        mesh.Lathe({{Radius, -0.12f}, {Radius, Step + 0.08f}}).Push({{0, Step, 0}});
    }
    mesh.Dome(Radius);
}

void Doughnut(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 4);
    mesh.Sway(1).Sides(14).Push({{0, 6.2f, 0}, Euler(-65, 0, 0)}).Paint(Biscuit).Torus(2.2f, 1.1f);
    mesh.Paint(PickFrom(Flavours, random));
    // The icing is a shell just clear of the dough: the torus spans 1.1 to 3.3 from the middle and
    // is 1.1 high, while the icing spans 1.05 to 3.36 and rises to 1.2.
    mesh.Lathe({{3.36f, 0.1f}, {3.05f, 0.85f}, {2.2f, 1.2f}, {1.35f, 0.85f}, {1.05f, 0.1f}}).Paint(Colors::White);
    for (float angle = 0; angle < 360; angle += 36) {
        const Vec2 at = OnCircle(angle, random.Range(1.9f, 2.5f));
        // Ten sprinkles lie at 1.22, above the crest of the icing. Half a turn of variation is
        // enough, since a rectangle looks the same after 180 degrees.
        mesh.Plane({0.6f, 0.18f}, Turned(random.Range(0, 180), {at.x, 1.22f, at.y}));
    }
}

void IceCream(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 3.6f);
    mesh.Sides(12).Paint(Color::Hex(0xDE9552), Biscuit).Lathe({{0.3f, 0}, {1.8f, 6}});
    // At the cone's rim, y 6, the flattened scoop is about 1.9 wide from its middle against the
    // cone's 1.8, so it hides the open top.
    mesh.Paint(PickFrom(Flavours, random)).Sphere(2.05f, Squashed({0, 6.6f, 0}, {1, 0.8f, 1}));
    mesh.Paint(Color::Hex(0xFFF6E8)).Dome(1.6f, {{0, 7.7f, 0}}).Sides(7).Paint(Cherry).Sphere(0.5f, {{0, 9.6f, 0}});
}

void Cupcake(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 4.4f);
    mesh.Sides(14).Faceted().Paint(PickFrom(Flavours, random)).Lathe({{1.9f, 1}, {2.7f, 4.2f}}).Faceted(false);
    mesh.Paint(Floss, Colors::White).Sides(12);
    mesh.Lathe({{2.7f, 4}, {3, 4.7f}, {2.1f, 5.4f}, {2.1f, 6}, {1.2f, 6.6f}, {1.1f, 7.1f}, {0, 7.7f}});
    mesh.Sides(7).Paint(Cherry).Sphere(0.65f, {{0, 8, 0}});
}

void TieredCake(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 10);
    float y = 2;
    for (const float radius : {6.0f, 4.4f, 2.8f}) {
        mesh.Sides(14).Paint(PickFrom(Flavours, random)).Lathe({{radius, y}, {radius, y + 3}});
        // y now becomes the top of this tier's icing and the foot of the next tier. The first
        // sponge runs from 2 to 5, its icing from 4.7 to 5.8, so the icing hangs over the sponge's
        // edge.
        y += 3.8f;
        mesh.Paint(Colors::White).Lathe({{radius, y - 1.1f}, {radius + 0.3f, y - 0.5f}, {radius - 0.3f, y}, {0, y}});
    }
    mesh.Sides(8).Paint(Cherry).Sphere(1.1f, {{0, y + 1, 0}});
}

void CloudBank(MeshBuilder& mesh, Random& random) {
    AddFlossCloud(mesh, random, 12);
}

void PaintSky(MeshBuilder& sky, Random& random) {
    float radius = 15;
    for (const Color& color : {Strawberry, Color::Hex(0xFFB066), Lemon, Mint, Color::Hex(0x7CC4FF), Grape}) {
        std::vector<Vec2> band;
        for (float angle = 30; angle <= 150; angle += 6) band.push_back(OnCircle(angle, radius) - Vec2(0, 7));
        // The outline goes out along the upper arc and returns along the lower one, 21 points each
        // way. The reduced radius carries over to the next colour, whose upper arc is therefore
        // this band's lower arc: 15 to 14.4, then 14.4 to 13.8.
        radius -= 0.6f;
        for (float angle = 150; angle >= 30; angle -= 6) band.push_back(OnCircle(angle, radius) - Vec2(0, 7));
        // The first colour belongs to the low end of the gradient, so the feet of the rainbow fade
        // away.
        sky.Paint(color.WithAlpha(0), color.WithAlpha(0.95f)).Polygon(band, OnSky(0, -0.5f));
    }
    PaintClouds(sky, random, Color::Hex(0xFFD9EE, 0.6f), Colors::White);
}

}  // namespace

WorldTheme CandyTheme() {
    return {.Zenith = Color::Hex(0xA57BFF),
            .Horizon = Color::Hex(0xFFDCEF),
            .Haze = Color::Hex(0xFFB0DC),
            .Ambient = Color::Hex(0xC4ACDC),
            .SunAngles = {54, -35, 0},
            .Causeway = {.Paving = Color::Hex(0xEDE6FD),
                         .OtherPaving = Color::Hex(0xE0D7FA),
                         .Marking = Colors::White,
                         .Kerb = Grape,
                         .OtherKerb = Colors::White,
                         .Wall = Biscuit},
            .Sea = {.Deep = Color::Hex(0xEE7CC6), .Shallow = Color::Hex(0xFFAAD8), .Ripple = Color::Hex(0xFFDDF0)},
            .Backdrop = PaintSky,
            .Near = {Lollipop, FlossCloud, CandyCane, Lollipop, FlossCloud},
            .Middle = {Doughnut, IceCream, Cupcake},
            .Far = {TieredCake, CloudBank, CloudBank}};
}

}  // namespace Halvex
