/*
 * Models the movable and decorative pieces from simple solids. Each look passes a name, a size and
 * a modelling function to AddPieceModel, which adds a renderer of the shared mesh to the object.
 * What a function captures is the size or radius that is also in the key, while colour is the
 * renderer's tint, so pieces of different colours can share a mesh. Material changes are made on
 * the renderer afterwards. SharedModel gives each function a fresh builder, so a function may end
 * with poses still pushed and settings still changed.
 */
#include "content/world/PieceModel.h"

namespace Halvex {
namespace {

using namespace PieceColors;

constexpr Color Teal = Color::Hex(0x21D4C2);
constexpr Color Glass = Color::Hex(0xBFEBFF);

void AddWheels(MeshBuilder& mesh) {
    for (const float side : BothSides) {
        for (const float end : BothSides) {
            const Pose axle = AlongX({side * 0.86f, -0.36f, end * 1.15f});
            // The hub is 0.04 longer than the tyre, so it stands out by 0.02 on either side
            // instead of lying in the same plane.
            mesh.Sides(12).Paint(Ink).Cylinder(0.44f, 0.36f, axle).Sides(8).Paint(Steel).Cylinder(0.22f, 0.4f, axle);
            // Lamps sit above the wheels: pale ones at the +z end, red ones at the back. The glow
            // is switched off again below, or the next wheel would shine too.
            mesh.Glow(0.7f).Paint(end > 0 ? Color::Hex(0xFFF3B0) : Danger);
            mesh.BevelledBox({0.4f, 0.2f, 0.12f}, 0.05f, {{side * 0.55f, -0.02f, end * 1.88f}}).Glow(0);
        }
    }
}

}  // namespace

MeshRenderer& AddBumperLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "bumper", size, Teal, [size](MeshBuilder& mesh) {
        constexpr int Tubes = 3;
        const bool liesAlongX = size.x >= size.z;
        // The tubes are a third of the height apart and their radius is 0.58 of that distance, so
        // they overlap and leave no gaps.
        const float radius = size.y / Tubes * 0.58f, length = std::max(size.x, size.z);
        // Squeezes or stretches the round tubes to the shorter side. For a size of (6, 1.5, 1) the
        // radius is 0.29, and a factor of 1 / 0.58, about 1.72, makes them 1 deep.
        const float thickness = std::min(size.x, size.z) / (2 * radius);
        mesh.Sides(10).Push({{}, Euler(0, liesAlongX ? 0 : 90, 0), {1, 1, thickness}});
        for (int tube = 0; tube < Tubes; ++tube) {
            tube % 2 ? mesh.Paint(Colors::White) : mesh.Tinted();
            mesh.Capsule(radius, length, AlongX({0, (tube - 1) * size.y / Tubes, 0}));
        }
    });
}

MeshRenderer& AddPushedBlockLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "pushed block", size, Gold, [size](MeshBuilder& mesh) {
        // The arrow has to fit the front, the top and half of the length. A size of (4, 1.5, 2)
        // gives min(0.9, 1.6, 2) = 0.9, then 4 / 1.53 rounds down to 2 arrows, at x -1 and 1.
        const float arrow = std::min({size.y * 0.6f, size.z * 0.8f, size.x * 0.5f});
        const int arrows = std::max(static_cast<int>(size.x / (arrow * 1.7f)), 1);
        mesh.Tinted(Shade(0.9f), Shade(1)).BevelledBox(size, 0.22f).Paint(Colors::White).Glow(0.6f);
        for (int i = 0; i < arrows; ++i) {
            const float x = ((static_cast<float>(i) + 0.5f) / static_cast<float>(arrows) - 0.5f) * size.x;
            const std::vector<Vec2> chevron = ChevronOutline(arrow, arrow * 0.35f);
            // The 0.02 lifts the arrows off the faces beneath them; in the same plane the two
            // would flicker.
            mesh.Polygon(chevron, {{x, size.y / 2 + 0.02f, 0}}).Polygon(chevron, Upright({x, 0, -size.z / 2 - 0.02f}));
        }
    });
}

MeshRenderer& AddHammerLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "hammer", size, Crowd, [size](MeshBuilder& mesh) {
        // The reach ends at the middle of a head, so that its outer side comes to size.x / 2. A
        // size of (5, 1, 1) gives radius 0.5, reach 2 and heads 1.4 long, which is deeper than
        // size.z.
        const float radius = size.y / 2, reach = size.x / 2 - radius;
        const float length = std::max(size.z, size.y * 1.4f);
        mesh.Paint(Steel).Cylinder(radius * 0.3f, 2 * reach, AlongX({})).Paint(Gold).Sphere(radius * 0.8f);
        for (const float side : BothSides) {
            const Pose head = Upright({side * reach, 0, 0});
            mesh.Tinted().Cylinder(radius, length * 0.7f, head);
            // Thinner but longer than the tinted cylinder, so it shows only as a white face at
            // both ends.
            mesh.Paint(Colors::White).Cylinder(radius * 0.88f, length, head);
        }
    });
}

MeshRenderer& AddSawLook(SceneObject& object, float radius) {
    return AddPieceModel(object, "saw", Vec3(radius), Crowd, [radius](MeshBuilder& mesh) {
        // The teeth reach a tenth beyond the radius and the notches end inside it.
        mesh.Paint(Steel).Extrude(StarOutline(14, radius * 1.1f, radius * 0.82f), 0.14f, Upright({}));
        mesh.Sides(16).Tinted().Sphere(radius * 0.6f, Squashed({}, {1, 0.45f, 1}));
        // The star is 0.6 of the radius thick and the flattened hub 0.54, so the star just shows
        // on both sides.
        mesh.Paint(Gold).Extrude(StarOutline(5, radius * 0.3f, radius * 0.15f), radius * 0.6f, Upright({}));
    });
}

MeshRenderer& AddForceFieldLook(SceneObject& object, float radius) {
    // Two renderers, because the shell needs a translucent material and the core an opaque one.
    // Their names have to differ, since their sizes are equal. The core is the one returned, so a
    // caller's tint leaves the glass alone.
    MeshRenderer& core = AddPieceModel(object, "force field core", Vec3(radius), Crowd, [radius](MeshBuilder& mesh) {
        mesh.Sides(16).Glow(0.6f).Sphere(radius * 0.4f).Paint(Colors::White).Torus(radius, radius * 0.06f);
    });
    AddPieceModel(object, "force field", Vec3(radius), Glass, [radius](MeshBuilder& mesh) {
        mesh.Sides(20).Sphere(radius);
    }).Material = {.Blend = Blending::Translucent, .Alpha = 0.45f, .Gloss = 1};
    return core;
}

MeshRenderer& AddCarLook(SceneObject& object, Vec3 size, Color color) {
    return AddPieceModel(object, "car", size, color, [size](MeshBuilder& mesh) {
        constexpr Vec3 ModelSize{2, 1.6f, 3.8f};
        // The parts are laid out in a box of ModelSize and scaled to the size asked for. Upwards
        // they fill it exactly: the roof ends at 0.8 and the tyres at -0.8. Other proportions
        // stretch the wheels into ovals.
        mesh.Push({.Scale = size / ModelSize});
        mesh.Tinted(Shade(0.85f), Shade(1)).BevelledBox({1.85f, 0.75f, 3.8f}, 0.22f, {{0, -0.15f, 0}});
        // The turn makes the outline's x the car's z. The top of the glass then runs from -1 to
        // 0.3, and its middle, -0.35, is where the roof and the pillars are placed.
        mesh.Paint(Glass).Extrude({{-1.3f, 0.2f}, {-1, 0.7f}, {0.3f, 0.7f}, {0.85f, 0.2f}}, 1.5f, Turned(-90));
        mesh.Tinted().BevelledBox({1.62f, 0.14f, 1.5f}, 0.07f, {{0, 0.73f, -0.35f}});
        mesh.Box({1.56f, 0.5f, 0.14f}, {{0, 0.45f, -0.35f}});
        AddWheels(mesh);
    });
}

MeshRenderer& AddGemLook(SceneObject& object) {
    MeshRenderer& gem = AddPieceModel(object, "gem", {}, Gem, [](MeshBuilder& mesh) {
        mesh.Faceted().Sides(6).Glow(0.25f);
        // Two profiles that meet at the widest ring (0.68, 0.18), so that the lower part can take
        // the tint and the upper one its own fixed colours.
        mesh.Tinted(Shade(0.7f), Shade(1)).Lathe({{0, -0.7f}, {0.68f, 0.18f}});
        mesh.Paint(Gem, Color::Hex(0xE9B8FF)).Lathe({{0.68f, 0.18f}, {0.4f, 0.55f}, {0, 0.55f}});
    });
    gem.Material.Gloss = 0.7f;
    return gem;
}

MeshRenderer& AddGemShardLook(SceneObject& object) {
    MeshRenderer& shard = AddPieceModel(object, "gem shard", {}, Gem, [](MeshBuilder& mesh) {
        mesh.Faceted().Sides(3).Glow(0.3f).Lathe({{0, -0.26f}, {0.2f, 0.06f}, {0, 0.2f}});
    });
    shard.Material = GemShardMaterial();
    return shard;
}

Material GemShardMaterial() {
    return {.Blend = Blending::Translucent, .Gloss = 0.7f};
}

void AddCrownLook(SceneObject& object) {
    AddPieceModel(object, "crown", {}, Gold, [](MeshBuilder& mesh) {
        constexpr int Points = 6;
        // The profile returns to its first point, which closes the ring and gives it an inner
        // wall.
        mesh.Glow(0.25f).Lathe({{0.22f, 0}, {0.26f, 0}, {0.28f, 0.14f}, {0.22f, 0.14f}, {0.22f, 0}});
        for (int i = 0; i < Points; ++i) {
            // Tinted() undoes the red that the previous point's jewel left behind.
            mesh.Push(Turned(360.0f * i / Points)).Sides(6).Tinted();
            // Leaning 14 degrees outwards, the tip ends near y 0.33 and z -0.29, where the ball is
            // placed.
            mesh.Extrude({{-0.14f, 0}, {0, 0.22f}, {0.14f, 0}}, 0.05f, {{0, 0.12f, -0.24f}, Euler(-14, 0, 0)});
            mesh.Sphere(0.045f, {{0, 0.35f, -0.3f}}).Paint(Danger).Sphere(0.04f, {{0, 0.08f, -0.27f}}).Pop();
        }
    });
}

void AddRidingCloudLook(SceneObject& object) {
    AddPieceModel(object, "riding cloud", {}, Colors::White, [](MeshBuilder& mesh) {
        constexpr int Lumps = 6;
        mesh.Glow(0.35f).Paint(Color::Hex(0xCFE0FF), Colors::White);
        // Centred 0.3 down and 0.315 high in its upper half, the puff ends about level with the
        // object, as do the larger lumps. A change to one of these numbers would sink a rider in
        // or leave a gap.
        mesh.Sphere(0.7f, Squashed({0, -0.3f, 0}, {1, 0.45f, 1.1f})).Sides(10);
        for (int i = 0; i < Lumps; ++i) {
            const Vec2 at = OnCircle(360.0f * i / Lumps, 0.62f);
            mesh.Sphere(i % 2 ? 0.3f : 0.38f, Squashed({at.x, -0.3f, at.y * 1.1f}, {1, 0.8f, 1}));
        }
    }).Material.Gloss = 0;
}

}  // namespace Halvex
