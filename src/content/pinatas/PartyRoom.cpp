/*
 * Models the room round a pinata as three meshes and puts them on one scene object, each under its
 * own material: an unlit wall of rays, a floor with a round rug, and decorations that can sway.
 * Positions are measured from the origin, where the rope is tied, with the wall behind it on +z.
 * The helpers draw into a MeshBuilder whose paint, sides, glow, sway and pushed poses stay in
 * force until changed, so code that raises glow or sway, or pushes a pose, takes it back when
 * done.
 */
#include "content/pinatas/PartyRoom.h"

#include "content/pinatas/PinataModels.h"
#include "content/world/Modelling.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

using namespace PartyColors;

constexpr float WallDistance = 6;
constexpr Vec3 FloorCenter{0, PartyFloorHeight, 0};

// Draws 24 wedges of 15 degrees out of rings 1.1 deep. The last ring starts at 15.4 and ends at
// 16.5, a little past Reach.
void ModelWall(MeshBuilder& mesh) {
    constexpr int Rays = 24;
    constexpr float Ring = 1.1f;
    constexpr float Reach = 16;
    constexpr Color Heart = Color::Hex(0xFFB4E6);
    constexpr Color Middle = Color::Hex(0x8F4BEA);

    mesh.Push({{0, -4.6f, WallDistance}});
    for (int ray = 0; ray < Rays; ++ray) {
        const auto corner = [](float degrees, float radius) { return Vec3(OnCircle(degrees, radius), 0); };
        // The blend towards PartyWallColor starts at radius 3.3, before Middle is reached at 4.4,
        // and arrives at 10.3. Odd rays are mixed with 13% of Heart. Rays has to stay even, or two
        // like rays would meet where the circle closes.
        const auto colorAt = [&](float radius) {
            const Color color = Lerp(Lerp(Heart, Middle, radius / 4.4f), PartyWallColor, (radius - 3.3f) / 7);
            return ray % 2 == 0 ? color : Lerp(color, Heart, 0.13f);
        };
        // The builder blends colours upwards, so each ray is modelled pointing up and then turned.
        MeshBuilder wedge;
        const float half = 180.0f / Rays;
        for (float radius = 0; radius < Reach; radius += Ring) {
            // At radius 0 both inner corners would fall on one point and the quad would collapse
            // to a triangle.
            const float inner = std::max(radius, 0.01f);
            wedge.Paint(colorAt(radius), colorAt(radius + Ring));
            wedge.Quad(corner(90 + half, inner), corner(90 + half, radius + Ring), corner(90 - half, radius + Ring),
                       corner(90 - half, inner));
        }
        // Ray 6, for example, is turned by 6 * 2 * 7.5 = 90 degrees.
        mesh.Add(*wedge.Build(), {{}, Euler(0, 0, static_cast<float>(ray) * 2 * half)});
    }
    mesh.Pop();
}

void ModelFloor(MeshBuilder& mesh) {
    // Half the depth of 30 is taken off WallDistance, so the far edge of the floor meets the foot
    // of the wall at z = 6.
    mesh.Paint(Color::Hex(0x4B2AA8)).Plane({40, 30}, {FloorCenter + Vec3(0, -0.2f, WallDistance - 15)}).Sides(48);
    const std::array rings{Pink, Cream, Teal, Gold, Color::Hex(0xFF9CCB)};
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        const auto inwards = static_cast<float>(ring);
        // Discs of shrinking radius, 3.7 down to 2.26, stacked rather than cut into rings. Each
        // lies 0.005 higher than the one before, since tops at the same height would flicker
        // through each other.
        mesh.Paint(rings[ring])
            .Cylinder(3.7f - 0.36f * inwards, 0.2f, {FloorCenter + Axis::Up * (0.005f * inwards - 0.1f)});
    }
}

/// Calls `hang` with evenly spaced points of a sagging cord, and the cord's slope there in degrees.
void AddCord(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, int points,
             const std::function<void(size_t index, const Pose& at)>& hang) {
    // A parabola: the drop is 0 at both ends and exactly `sag` in the middle, where 4 * 0.5 * 0.5
    // = 1.
    const auto pointAt = [&](float place) {
        const float along = place / static_cast<float>(points);
        return Lerp(from, to, along) - Axis::Up * (4 * sag * along * (1 - along));
    };
    for (int index = 0; index < points; ++index) {
        const Vec3 left = pointAt(static_cast<float>(index));
        const Vec3 right = pointAt(static_cast<float>(index + 1));
        // Sides and paint are set again for each piece, because `hang` changes them on the same
        // builder.
        mesh.Sides(4).Paint(Cream).Limb(left, right, 0.022f, 0.022f);
        hang(static_cast<size_t>(index),
             {(left + right) / 2.0f, FromToRotation(Axis::Right, Normalized(right - left))});
    }
}

void AddGarlands(MeshBuilder& mesh) {
    const std::vector<Color> colors = Rainbow();
    // The widest cord gives a flag 14 / 19 = 0.74 of room for its width of 0.66, so neighbours
    // nearly touch. Fewer points leave gaps, more make the flags overlap.
    const auto flag = [&](size_t index, const Pose& at) {
        mesh.Paint(colors[index % colors.size()]).Extrude({{-0.33f, 0}, {0.33f, 0}, {0, -0.78f}}, 0.02f, at);
    };
    const auto lamp = [&](size_t, const Pose& at) {
        // Ignores the cord's slope, since a ball looks the same at any angle. It is lowered by its
        // own radius to hang just under the cord.
        mesh.Sides(8).Glow(1).Paint(Color::Hex(0xFFF1B0)).Sphere(0.1f, {at.Position - Axis::Up * 0.1f}).Glow(0);
    };
    AddCord(mesh, {-7, 0.6f, 3.6f}, {7, 0.2f, 3.6f}, 1.5f, 19, flag);
    AddCord(mesh, {-8, -1.4f, 5}, {0, 0.2f, 5}, 1.7f, 13, lamp);
    // Starts where the cord before it ends, so the two read as one string of lamps held up in the
    // middle.
    AddCord(mesh, {0, 0.2f, 5}, {8, -1.4f, 5}, 1.7f, 13, lamp);
    AddCord(mesh, {-7, 2.4f, 2.5f}, {7, 3.4f, 2.5f}, 1.4f, 19, flag);
}

void AddBalloon(MeshBuilder& mesh, Vec3 tiedAt, Vec3 center, Color color) {
    const Vec3 knot = center - Axis::Up * 0.66f;
    mesh.Sides(4).Paint(Cream).Limb(tiedAt, knot, 0.012f, 0.012f);
    // Sway is switched on after the string is drawn, so the string stays still while balloon and
    // knot move. It is back at 0 at the end, or the presents modelled next would sway too.
    mesh.Sides(20)
        .Sway(1)
        .Paint(color, Lerp(color, Colors::White, 0.25f))
        .Sphere(0.52f, Squashed(center, {1, 1.2f, 1}));
    mesh.Sides(8).Cone(0.09f, 0.02f, 0.14f, {knot}).Sway(0);
}

void AddPresent(MeshBuilder& mesh, Vec3 position, float size, float degrees, Color paper, Color ribbon) {
    // Modelled at unit size standing on y = 0, then scaled by the pose. The ribbon is 1.12 wide
    // and 0.93 high against the lid's 1.1 and 0.91, so it stands just clear of the paper.
    mesh.Push({position, Euler(0, degrees, 0), Vec3(size)});
    mesh.Paint(paper)
        .BevelledBox({1, 0.8f, 1}, 0.04f, {{0, 0.4f, 0}})
        .BevelledBox({1.1f, 0.22f, 1.1f}, 0.04f, {{0, 0.8f, 0}});
    mesh.Paint(ribbon)
        .Box({0.2f, 0.93f, 1.12f}, {{0, 0.465f, 0}})
        .Box({1.12f, 0.93f, 0.2f}, {{0, 0.465f, 0}})
        .Sides(12);
    for (const float side : BothSides) mesh.Torus(0.15f, 0.06f, Upright({side * 0.17f, 1.05f, 0}));
    mesh.Pop();
}

void ModelDecorations(MeshBuilder& mesh) {
    AddGarlands(mesh);
    for (const float side : BothSides) {
        const bool left = side < 0;
        const Vec3 corner = FloorCenter + Vec3(side * 3.5f, -0.2f, 3);
        AddPresent(mesh, corner, 1.2f, side * 25, left ? Teal : Cherry, left ? Pink : Gold);
        AddPresent(mesh, corner + Vec3(side * -1.05f, 0, 0.6f), 0.8f, side * -15, left ? Gold : Sky,
                   left ? Cherry : Cream);
        // The three strings start at the foot of the large present, inside its box, and seem to
        // come out of it.
        AddBalloon(mesh, corner, corner + Vec3(side * 0.55f, 3.8f, 0.6f), left ? Pink : Lime);
        AddBalloon(mesh, corner, corner + Vec3(side * -0.3f, 3.2f, 0.4f), left ? Gold : Sky);
        AddBalloon(mesh, corner, corner + Vec3(side * 0.5f, 2.6f, -0.2f), left ? Sky : Orange);
    }
}

}  // namespace

void AddPartyRoom(SceneObject& object) {
    object.Add<MeshRenderer>(SharedModel("PartyWall", {}, ModelWall),
                             Material{.Lit = false, .CastsShadows = false, .ReceivesShadows = false});
    object.Add<MeshRenderer>(SharedModel("PartyFloor", {}, ModelFloor), Material{.Gloss = 0, .CastsShadows = false});
    object.Add<MeshRenderer>(
        SharedModel("PartyDecorations", {}, ModelDecorations),
        Material{.Gloss = 0.6f, .CastsShadows = false, .ReceivesShadows = false, .Sway = {0.05f, 0.03f, 0}});
}

}  // namespace Halvex
