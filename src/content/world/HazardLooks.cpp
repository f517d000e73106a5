/*
 * Models the dangerous pieces, from walls and posts to spinners, crates, balls and cannons. Each
 * function hands AddPieceModel a name, a vector of measurements, a colour and a lambda that does
 * the modelling, and the mesh depends on nothing beyond those measurements and fixed numbers.
 * Box-shaped pieces decorate their sides through OnEachSide, which turns the builder so that a
 * face can be written once, as if it looked towards -z. On such a face, a smaller z lies further
 * out.
 */
#include "content/world/PieceModel.h"

namespace Halvex {
namespace {

using namespace PieceColors;

constexpr Color Cream = Color::Hex(0xFFF6E3);
/// How far paint stands off a surface, so that the two never flicker.
constexpr float Lift = 0.015f;

/// Slanted stripes over a rectangle that faces -z.
void AddWarningStripes(MeshBuilder& mesh, Vec2 size, float z) {
    const int count = std::max(static_cast<int>(size.x / 0.9f), 1);
    // Stripes and gaps are equally wide. A width of 3.6 gives four stripes and a step of 0.45; the
    // last starts at 0.9 and its slanted top ends at 1.8, exactly the edge.
    const float step = size.x / (static_cast<float>(count) * 2);
    const float y = size.y / 2;
    for (int i = 0; i < count; ++i) {
        const float x = -size.x / 2 + 2 * step * static_cast<float>(i);
        mesh.Quad({x, -y, z}, {x + step, y, z}, {x + 2 * step, y, z}, {x + step, -y, z});
    }
}

/// Models the four upright faces of a box in turn, each as if it faced -z: `face(width, z)`.
void OnEachSide(MeshBuilder& mesh, Vec3 size, const std::function<void(float, float)>& face) {
    for (int side = 0; side < 4; ++side) {
        mesh.Push(Turned(90.0f * side));
        // Odd sides are a quarter turn round, so width and depth trade places. The face has to pop
        // whatever it pushes, or the Pop below would remove the wrong pose.
        side % 2 == 0 ? face(size.x, -size.z / 2) : face(size.z, -size.x / 2);
        mesh.Pop();
    }
}

void AddSpike(MeshBuilder& mesh, Vec3 base, Vec3 direction, float length) {
    const Pose at{base, FromToRotation(Axis::Up, direction)};
    // The base sits a tenth of the length below the given point, so no gap shows where a spike
    // meets a curved surface.
    mesh.Sides(6).Paint(Cream).Lathe({{length * 0.45f, -length * 0.1f}, {0, length}}, at);
}

}  // namespace

MeshRenderer& AddWallLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "wall", size, Hazard, [size](MeshBuilder& mesh) {
        mesh.Tinted(Shade(0.88f), Shade(1)).BevelledBox(size, 0.14f).Paint(Cream);
        OnEachSide(mesh, size, [&](float width, float z) {
            // Narrow sides stay plain. The 0.36 leaves 0.18 free at each end, which keeps the
            // stripes off the 0.14 bevel.
            if (width > 0.8f) AddWarningStripes(mesh, {width - 0.36f, std::min(size.y * 0.5f, 0.8f)}, z - Lift);
        });
        // The division is cut to whole numbers, with at least one spike each way. A top of 3 by 1
        // gets three in one row, at x -1, 0 and 1, since each stands in the middle of its cell.
        const glm::ivec2 spikes = glm::max(glm::ivec2(size.x / 0.9f, size.z / 1.4f), 1);
        for (int i = 0; i < spikes.x * spikes.y; ++i) {
            const Vec2 cell = (Vec2(i % spikes.x, i / spikes.x) + 0.5f) / Vec2(spikes) - 0.5f;
            AddSpike(mesh, {cell.x * size.x, size.y / 2, cell.y * size.z}, Axis::Up, 0.38f);
        }
    });
}

MeshRenderer& AddPostLook(SceneObject& object, float radius, float height) {
    return AddPieceModel(object, "post", {radius, height, 0}, Hazard, [=](MeshBuilder& mesh) {
        // The dome is flattened to half its radius, so the straight part stops that much early and
        // the whole ends at height / 2. With radius 0.4 and height 2, core is 0.34 and top 0.83.
        const float core = radius * 0.85f, top = height / 2 - core * 0.5f;
        mesh.Tinted(Shade(0.88f), Shade(1)).Lathe({{core, -height / 2}, {core, top}});
        mesh.Tinted().Dome(core, Squashed({0, top, 0}, {1, 0.5f, 1}));
        mesh.Paint(Ink).Cone(radius * 1.12f, radius, 0.2f, {{0, 0.1f - height / 2, 0}});
        for (int i = 0; i < 12; ++i) {
            const int ring = i / 6;
            // The second ring of six is turned by 30 degrees, so its spikes stand between those of
            // the first.
            const Vec2 out = OnCircle(60.0f * i + 30.0f * ring);
            const Vec3 direction(out.x, 0, out.y);
            AddSpike(mesh, direction * core + Axis::Up * (height * (0.32f * ring - 0.14f)), direction, 0.3f);
        }
    });
}

MeshRenderer& AddSpinnerLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "spinner", size, Hazard, [size](MeshBuilder& mesh) {
        const float radius = std::min(size.y, size.z) / 2, length = size.x - 2 * radius;
        // The count is always odd, so both ends get the tinted colour. A length of 5.5 gives 3 * 2
        // + 1 = 7 bands.
        const int bands = static_cast<int>(length / 1.5f) * 2 + 1;
        mesh.Sides(10).Push(AlongX({-length / 2, 0, 0}));
        for (int band = 0; band < bands; ++band) {
            band % 2 ? mesh.Paint(Cream) : mesh.Tinted();
            mesh.Lathe({{radius, length * band / bands}, {radius, length * (band + 1) / bands}});
        }
        mesh.Pop().Paint(Danger);
        for (const float side : BothSides) mesh.Sphere(radius * 1.3f, {{side * length / 2, 0, 0}});
        mesh.Sides(12).Paint(Ink).Cylinder(radius * 1.6f, radius * 2.4f);
        mesh.Paint(Gold).Dome(radius * 1.1f, {{0, radius * 1.2f, 0}});
    });
}

void AddSpinnerBaseLook(SceneObject& object) {
    AddPieceModel(object, "spinner base", {}, Steel, [](MeshBuilder& mesh) {
        // Modelled upwards from y 0, unlike the spinner, which is centred on its origin.
        mesh.Sides(14).Paint(Ink).Cone(0.85f, 0.7f, 0.16f, {{0, 0.08f, 0}});
        mesh.Sides(8).Tinted().Cylinder(0.25f, 0.7f, {{0, 0.35f, 0}});
    });
}

MeshRenderer& AddCrateLook(SceneObject& object, Vec3 size) {
    return AddPieceModel(object, "crate", size, Hazard, [size](MeshBuilder& mesh) {
        // The frame follows the shortest edge, so the panels keep a positive size even on a flat
        // crate.
        const float frame = std::min({size.x, size.y, size.z}) * 0.16f;
        const auto addFace = [&](Vec2 face, float z) {
            const Vec2 inner = face / 2.0f - frame;
            mesh.Tinted(Shade(0.72f)).Panel(inner * 2.0f, {{0, 0, z - Lift}}).Paint(Cream);
            for (const float side : BothSides) {
                const Vec2 end = (inner - frame * 0.8f) * Vec2(side, 1);
                // The cross lies one Lift further out than the panel, which is itself one Lift off
                // the box.
                AddStroke(mesh.Sides(6), std::array{-end, end}, frame, z - 2 * Lift);
            }
        };
        mesh.BevelledBox(size, frame / 2);
        OnEachSide(mesh, size, [&](float width, float z) { addFace({width, size.y}, z); });
        // OnEachSide covers only the upright faces; a quarter turn about x either way brings the
        // top and bottom round.
        for (const float side : BothSides) {
            mesh.Push({.Rotation = Euler(side * 90, 0, 0)});
            addFace({size.x, size.z}, -size.y / 2);
            mesh.Pop();
        }
    });
}

MeshRenderer& AddBallLook(SceneObject& object, float radius) {
    return AddPieceModel(object, "ball", Vec3(radius), Hazard, [radius](MeshBuilder& mesh) {
        mesh.Sides(14).Sphere(radius * 0.92f);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : BothSides) {
                const Vec3 direction = Euler(35, 0, 45) * (glm::mat3(1)[axis] * side);
                // The base is buried inside the sphere of 0.92, and the tip reaches 0.84 + 0.5 =
                // 1.34 times the radius.
                AddSpike(mesh, direction * radius * 0.84f, direction, radius * 0.5f);
            }
        }
    });
}

void AddCannonLook(SceneObject& object, float height) {
    AddPieceModel(object, "cannon", Vec3(height), Hazard, [height](MeshBuilder& mesh) {
        constexpr Color Iron = Color::Hex(0x44507E);
        // The origin is the middle of the muzzle, with the barrel running back from it. So height
        // is how far the muzzle stands above the ground: the carriage and wheels both reach down
        // to -height, and only the carriage stretches.
        mesh.Sides(14).Push({.Rotation = Euler(90, 0, 0)});
        mesh.Paint(Iron).Lathe({{0, -2.5f}, {0.5f, -2.35f}, {0.8f, -1.9f}, {0.8f, -1.3f}, {0.64f, 0}});
        mesh.Paint(Colors::Black).Disc(0.6f, {{0, -0.02f, 0}});
        mesh.Tinted().Torus(0.64f, 0.17f).Torus(0.78f, 0.09f, {{0, -1.3f, 0}}).Pop();
        mesh.Paint(Danger).BevelledBox({1.3f, height, 1.7f}, 0.12f, {{0, -height / 2, -1.5f}});
        for (const float side : BothSides) {
            const Pose axle = AlongX({side * 0.92f, 0.62f - height, -1.4f});
            mesh.Sides(12).Tinted().Cylinder(0.62f, 0.26f, axle).Sides(8).Paint(Cream).Cylinder(0.24f, 0.36f, axle);
        }
    });
}

}  // namespace Halvex
