/*
 * Models the four pinatas, the rope they hang by and the colours of their paper. Each model is put
 * together from frilled capsules and cones plus smooth spheres, has its front towards -z, and ends
 * its own rope and ring just under PinataLoopHeight, so the models can be swapped on the same
 * joint. Heads with their own tilt are drawn inside a pushed pose, and the loop outside it. The
 * builder keeps paint, sides and glow between calls, so shapes that name no colour take the last
 * one. A tier picks its model and its paper in two separate switches, which have to agree.
 */
#include "content/pinatas/PinataModels.h"

#include "content/pinatas/Frills.h"
#include "content/world/Modelling.h"

namespace Halvex {
namespace {

using namespace PartyColors;

constexpr Color Ink = Color::Hex(0x23305A);
constexpr Color Blush = Color::Hex(0xFF8FA8);
constexpr Color Ice = Color::Hex(0x9FE4FF);
constexpr Color Plum = Color::Hex(0x8443E8);
constexpr Color Honey = Color::Hex(0xFFDD66);

// Turns about z alone, in the plane of the picture, so the part keeps facing the player. Positive
// degrees lean it to the left, as OnCircle counts.
Pose Leaning(Vec3 position, float degrees, Vec3 scale = Vec3(1)) {
    return {position, Euler(0, 0, degrees), scale};
}

// Everything inside is in units of the eye's radius. `at.x` has to be measured from the middle of
// the face, because it also sets the gaze: at 0.27 the pupil shifts by -0.07 and at -0.27 by
// +0.07, so both eyes look slightly inwards. The glint follows the pupil but keeps its +0.16 on
// both sides, as light from one lamp would.
void AddEye(MeshBuilder& mesh, Vec3 at, float radius) {
    mesh.Sides(18).Push({at, {}, Vec3(radius)}).Glow(0.45f);
    mesh.Paint(Colors::White).Sphere(1, Squashed({}, {1, 1.1f, 0.5f}));
    // The pupil is sunk into the white and reaches z = -0.65 where the white ends at -0.5. The
    // glint goes further still, to -0.7, so neither is swallowed.
    mesh.Paint(Ink).Sphere(0.64f, Squashed({-at.x * 0.25f, -0.05f, -0.36f}, {1, 1.1f, 0.45f}));
    mesh.Glow(1).Paint(Colors::White).Sphere(0.2f, Squashed({0.16f - at.x * 0.25f, 0.25f, -0.6f}, {1, 1, 0.5f}));
    mesh.Glow(0).Pop();
}

void AddSmile(MeshBuilder& mesh, Vec3 center, float radius) {
    const auto pointAt = [&](float degrees) { return center + Vec3(OnCircle(degrees, radius), 0); };
    mesh.Sides(6).Paint(Ink);
    // Seven pieces, centred on 270 degrees, the lowest point. The last starts at 320 and ends at
    // 340, and the limit of 339 keeps an eighth from starting there.
    for (float degrees = 200; degrees < 339; degrees += 20)
        mesh.Limb(pointAt(degrees), pointAt(degrees + 20), 0.035f, 0.035f);
}

void AddCheek(MeshBuilder& mesh, Vec3 at) {
    mesh.Sides(12).Paint(Blush).Sphere(0.15f, Squashed(at, {1.2f, 0.8f, 0.4f}));
}

// Stacks short slanted capsules in two alternating shades, which read as twisted strands. They are
// longer than the step between them, so no gaps show. A rope of 0.8 gets 8 turns; where the length
// is no multiple of Twist the last turn runs past `bottom`, and with `bottom` at or above `top`
// nothing is drawn.
void AddRope(MeshBuilder& mesh, float top, float bottom) {
    constexpr float Twist = 0.1f;
    mesh.Sides(6);
    for (int turn = 0; top - static_cast<float>(turn) * Twist > bottom; ++turn) {
        const Vec3 center{0, top - (static_cast<float>(turn) + 0.5f) * Twist, 0};
        mesh.Paint(turn % 2 == 0 ? Twine : Twine * Shade(0.84f)).Capsule(0.045f, 0.2f, Leaning(center, 38));
    }
}

// `bodyTop` should lie slightly inside the body, to hide the rope's end in the paper: the star
// passes 0.9 for a body of radius 1.
void AddLoop(MeshBuilder& mesh, float bodyTop) {
    AddRope(mesh, PinataLoopHeight - 0.1f, bodyTop);
    mesh.Sides(14).Paint(Gold).Torus(0.12f, 0.04f, Upright({0, PinataLoopHeight - 0.05f, 0}));
}

void ModelDonkey(MeshBuilder& mesh) {
    AddFrilledCapsule(mesh, 0.72f, 1.5f, {{Pink, Gold, Teal, Orange}}, Squashed({0.1f, -0.15f, 0}, {1.6f, 1, 0.95f}));
    for (const float side : BothSides) {
        for (const float x : {-0.5f, 0.72f}) {
            // The middle of the leg, not its upper end, which is why the hoof goes about half a
            // leg's length below it. The shift by side * 0.1 staggers near and far legs so that
            // both are seen.
            const Vec3 hip{x + side * 0.1f, -0.95f, side * 0.33f};
            AddFrilledCapsule(mesh, 0.24f, 1.15f, {{Orange, Pink, Gold, Teal}}, {hip});
            mesh.Paint(Plum).Cone(0.3f, 0.25f, 0.24f, {hip - Axis::Up * 0.56f});
        }
    }
    AddFrilledCapsule(mesh, 0.38f, 1.4f, {{Teal, Orange, Pink, Gold}}, Leaning({-0.8f, 0.45f, -0.1f}, 16));
    AddStreamers(mesh, {1.32f, 0.25f, 0}, 1.15f, {Violet, Gold, Pink});
    AddLoop(mesh, 0.5f);

    // From here to the Pop positions are relative to the head, which is turned by 24 degrees while
    // the body stays side-on.
    mesh.Push({{-0.98f, 1.15f, -0.25f}, Euler(0, 24, 4)});
    AddFrilledCapsule(mesh, 0.6f, 1.2f, {{Pink, Gold}, 3}, {});
    mesh.Sides(18).Paint(Cream).Sphere(0.42f, Squashed({0, -0.27f, -0.55f}, {1.1f, 0.8f, 1}));
    for (const float side : BothSides) {
        AddFrilledCapsule(mesh, 0.17f, 0.9f, {{Violet, Teal}}, Leaning({side * 0.4f, 0.78f, 0}, side * -18));
        AddEye(mesh, {side * 0.27f, 0.17f, -0.6f}, 0.21f);
        mesh.Sides(8).Paint(Blush * Shade(0.8f)).Sphere(0.055f, {{side * 0.16f, -0.15f, -0.91f}});
    }
    AddSmile(mesh, {0, -0.25f, -0.93f}, 0.17f);
    mesh.Pop();
}

void ModelStar(MeshBuilder& mesh) {
    AddFrilledCapsule(mesh, 1, 2, {{Sky, Ice, Teal}}, {});
    const std::array tips{Gold, Pink, Lime, Orange, Violet, Cherry};
    for (size_t point = 0; point < tips.size(); ++point) {
        const float degrees = static_cast<float>(point) * 60;
        // A cone points up by itself, so 90 is taken off its direction: the first, at 0 degrees,
        // leans by -90. It starts 0.85 from the centre and is 1.05 long, which puts the tip at the
        // 1.9 used below.
        AddFrilledCone(mesh, 0.44f, 1.05f, {{tips[point], tips[point], Cream}, 1},
                       Leaning({OnCircle(degrees, 0.85f), 0}, degrees - 90));
        const Vec3 tip{OnCircle(degrees, 1.9f), 0};
        mesh.Paint(Gold).Sphere(0.11f, {tip});
        // Tips at 60 and 120 degrees are at y = 1.65 and get no streamers, which would fall across
        // the star. The two level tips get long ones, and the two at y = -1.65 short ones.
        if (tip.y < 1) AddStreamers(mesh, tip, tip.y < -1 ? 0.6f : 0.95f, {tips[point], Cream, Gold});
    }
    mesh.Sides(24).Paint(Gold, Honey).Sphere(0.74f, Squashed({0, 0, -0.82f}, {1, 1, 0.42f}));
    for (const float side : BothSides) {
        AddEye(mesh, {side * 0.27f, 0.15f, -1.1f}, 0.21f);
        AddCheek(mesh, {side * 0.47f, -0.18f, -1.04f});
    }
    AddSmile(mesh, {0, -0.12f, -1.13f}, 0.22f);
    AddLoop(mesh, 0.9f);
}

void ModelOwl(MeshBuilder& mesh) {
    AddFrilledCapsule(mesh, 1.15f, 2.8f, {{Plum, Violet, Violet, Pink}}, Squashed({0, -0.15f, 0}, {1.05f, 1, 0.85f}));
    AddFrilledCapsule(mesh, 0.7f, 1.4f, {{Cream, Gold}, 1}, Squashed({0, -0.72f, -0.66f}, {1.05f, 1, 0.62f}));
    for (const float side : BothSides) {
        AddFrilledCapsule(mesh, 0.42f, 1.7f, {{Teal, Sky, Lime}},
                          Leaning({side * 1.42f, -0.45f, 0}, side * 34, {1, 1, 0.6f}));
        AddFrilledCone(mesh, 0.36f, 0.85f, {{Pink, Plum}}, Leaning({side * 0.66f, 0.85f, -0.1f}, side * -26));
        // The two discs have a radius of 0.64 but sit just 0.5 from the middle, so they overlap.
        // The 0.005 per side sets them at different depths, without which they would flicker
        // there.
        mesh.Paint(Orange, Gold)
            .Extrude(StarOutline(14, 0.64f, 0.53f), 0.3f, {{side * 0.5f, 0.42f, -0.9f + side * 0.005f}});
        AddEye(mesh, {side * 0.5f, 0.42f, -1.06f}, 0.4f);
        for (const float toe : {-0.17f, 0.0f, 0.17f}) {
            mesh.Sides(8).Paint(Orange).Limb({side * 0.42f, -1.42f, -0.35f}, {side * 0.42f + toe, -1.66f, -0.6f}, 0.08f,
                                             0.1f);
        }
    }
    mesh.Sides(10).Paint(Orange, Gold).Cone(0, 0.2f, 0.42f, {{0, -0.05f, -1.16f}, Euler(18, 0, 0)});
    AddLoop(mesh, 1.2f);
}

void AddCrown(MeshBuilder& mesh) {
    constexpr float Radius = 0.42f;
    mesh.Sides(18).Glow(0.25f).Paint(Gold, Honey).Cone(Radius * 0.9f, Radius, 0.26f);
    for (float degrees = 18; degrees < 360; degrees += 72) {
        // The first point comes out at 18 + 252 = 270 degrees, which is straight ahead on -z,
        // above the jewel. The others follow 72 degrees apart.
        const Vec2 level = OnCircle(degrees + 180 + 72, Radius * 0.8f);
        mesh.Sides(8).Paint(Gold, Honey).Cone(0.19f, 0, 0.42f, {{level.x, 0.3f, level.y}});
        mesh.Paint(Cream).Sphere(0.07f, {{level.x, 0.52f, level.y}});
    }
    mesh.Paint(Cream).Sides(18).Torus(Radius * 0.92f, 0.07f, {{0, -0.13f, 0}});
    // Faceting and glow are reset here because the builder is the caller's.
    mesh.Sides(6).Faceted().Paint(Teal).Sphere(0.12f, {{0, 0.07f, -Radius}}).Faceted(false).Glow(0);
}

void ModelLion(MeshBuilder& mesh) {
    const Stripes fur{{Gold, Honey}, 1};
    AddFrilledCapsule(mesh, 0.72f, 1.6f, fur, {{0, -1, 0.1f}});
    for (const float side : BothSides) {
        AddFrilledCapsule(mesh, 0.24f, 0.95f, fur, Leaning({side * 0.8f, -0.95f, -0.3f}, side * 42));
        mesh.Sides(14).Paint(Cream).Sphere(0.24f, {{side * 1.12f, -1.3f, -0.32f}});
        mesh.Sphere(0.3f, Squashed({side * 0.45f, -1.8f, -0.3f}, {1, 0.75f, 1.3f}));
    }
    mesh.Sides(16).Paint(Cream).Sphere(0.42f, Squashed({0, -1.22f, -0.55f}, {1, 1.1f, 0.45f}));
    // Drawn before the head's pose is pushed, as the loop's height counts from the model's origin.
    AddLoop(mesh, 1.2f);

    mesh.Push({{0, 0.3f, -0.2f}});
    for (float degrees = 0; degrees < 360; degrees += 30) {
        const Color lock = std::fmod(degrees, 60.0f) == 0 ? Cherry : Orange;
        // Locks stand at 15, 45, 75 degrees and so on, so none points straight up, where the rope
        // runs. The lean is degrees + 15 - 90.
        AddFrilledCone(mesh, 0.42f, 0.72f, {{lock}}, Leaning({OnCircle(degrees + 15, 0.82f), 0.1f}, degrees - 75));
    }
    // Flattened along its own axis and then tipped forward, so it becomes a disc behind the face
    // with its frills running in circles round it.
    AddFrilledCapsule(mesh, 1.05f, 2.1f, {{Cherry, Orange}, 1}, {{}, Euler(-90, 0, 0), {1, 0.5f, 1}});
    mesh.Sides(24).Paint(Gold, Honey).Sphere(0.78f, Squashed({0, 0, -0.42f}, {1.05f, 0.95f, 0.6f}));
    for (const float side : BothSides) {
        mesh.Sides(12).Paint(Gold).Sphere(0.23f, Squashed({side * 0.66f, 0.58f, -0.5f}, {1, 1, 0.6f}));
        mesh.Paint(Blush).Sphere(0.13f, Squashed({side * 0.67f, 0.59f, -0.6f}, {1, 1, 0.5f}));
        mesh.Paint(Cream).Sphere(0.22f, Squashed({side * 0.17f, -0.27f, -0.84f}, {1.1f, 0.9f, 0.7f}));
        AddEye(mesh, {side * 0.31f, 0.18f, -0.82f}, 0.2f);
        AddCheek(mesh, {side * 0.56f, -0.14f, -0.75f});
    }
    mesh.Paint(Cherry).Sphere(0.12f, Squashed({0, -0.46f, -0.8f}, {1, 1, 0.6f}));
    mesh.Paint(Ink).Sphere(0.11f, Squashed({0, -0.11f, -0.98f}, {1.3f, 0.85f, 0.7f}));
    mesh.Push({{0, 0.92f, -0.58f}, Euler(-10, 0, -8)});
    AddCrown(mesh);
    // The first Pop leaves the crown's pose, the second the head's.
    mesh.Pop().Pop();
}

}  // namespace

// Any tier without a case of its own gets the donkey. PinataPaper falls back in the same way, so a
// new tier needs a case in both.
SharedMesh PinataMesh(Tier tier) {
    switch (tier) {
        case Tier::Tier2: return SharedModel("StarPinata", {}, ModelStar);
        case Tier::Tier3: return SharedModel("OwlPinata", {}, ModelOwl);
        case Tier::Tier4: return SharedModel("LionPinata", {}, ModelLion);
        default: return SharedModel("DonkeyPinata", {}, ModelDonkey);
    }
}

std::vector<Color> PinataPaper(Tier tier) {
    switch (tier) {
        case Tier::Tier2: return {Sky, Ice, Teal, Gold, Pink};
        case Tier::Tier3: return {Plum, Violet, Pink, Teal, Cream};
        case Tier::Tier4: return {Gold, Honey, Orange, Cherry};
        default: return {Pink, Gold, Teal, Orange};
    }
}

// Also used for the links of the hanging rope, which therefore have their origin at the upper end.
SharedMesh RopeMesh(float length) {
    return SharedModel("Rope", Vec3(length), [length](MeshBuilder& mesh) { AddRope(mesh, 0, -length); });
}

}  // namespace Halvex
