/*
 * Gives an object the look of a gate from three shared meshes: a frame, a see-through pane and a
 * sign. They are separate because their materials differ. Colour goes to the renderers and takes
 * no part in the mesh keys, so gates of one width can share a frame and pane whatever their
 * colours.
 */
#include "content/world/Modelling.h"
#include "content/world/Numerals.h"
#include "content/world/PieceLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float Height = 3;
constexpr float PostRadius = 0.19f;
constexpr float LabelHeight = 1.9f;

void ModelFrame(MeshBuilder& mesh, float width) {
    // Posts stand with their outer sides at half the width: for a gate 4 wide, x is 1.81.
    const float x = width / 2 - PostRadius;
    for (const float side : BothSides) {
        mesh.Sides(10).Tinted(Shade(0.8f), Shade(1)).Cylinder(PostRadius, Height, {{side * x, Height / 2, 0}});
        mesh.Paint(Colors::White).Cone(0.3f, 0.24f, 0.25f, {{side * x, 0.125f, 0}});
        mesh.Glow(0.4f).Sphere(0.27f, {{side * x, Height + 0.1f, 0}}).Glow(0);
    }
    mesh.Sides(8).Tinted().Cylinder(0.1f, 2 * x, AlongX({0, Height - 0.1f, 0}));
    mesh.Glow(0.6f).Plane({2 * x, 0.3f}, {{0, 0.02f, 0}});
}

void ModelPane(MeshBuilder& mesh, float width) {
    mesh.Tinted(Colors::White.WithAlpha(0.85f), Colors::White.WithAlpha(0.5f));
    mesh.Panel({width - 2 * PostRadius, Height - 0.1f}, {{0, Height / 2 - 0.05f, 0}});
}

void ModelDrop(MeshBuilder& mesh) {
    std::vector<Vec2> outline{{0, 0.5f}};
    // Eleven points run clockwise round the circle from 35 to -215 degrees, leaving the top open;
    // the straight lines to the tip at 0.5 close it. The drop is about one unit high, ready for
    // ModelSign's scale.
    for (float angle = 35; angle >= -215; angle -= 25) outline.push_back(Vec2(0, -0.15f) + OnCircle(angle, 0.34f));
    mesh.Glow(1).Paint(Colors::White).Polygon(outline, Upright({}));
}

void ModelSign(MeshBuilder& mesh, float width, std::string_view label) {
    // Long labels shrink to fit: 3 units in a gate 4 wide give 3.1 / 3, about 1.03. The floor of 1
    // prevents division by zero for an empty label. The width has to exceed 0.9 for the scale to
    // stay positive.
    const float scale = std::min(LabelHeight, (width - 0.9f) / std::max(NumeralsWidth(label), 1.0f));
    mesh.Push(Squashed({0, Height / 2, -0.06f}, Vec3(scale)));
    label.empty() ? ModelDrop(mesh) : AddNumerals(mesh, label);
}

}  // namespace

MeshRenderer& AddGateLook(SceneObject& object, float width, Color color, std::string_view label) {
    const Vec3 size(width);
    const SharedMesh frame = SharedModel("gate", size, [&](MeshBuilder& mesh) { ModelFrame(mesh, width); });
    const SharedMesh pane = SharedModel("gate pane", size, [&](MeshBuilder& mesh) { ModelPane(mesh, width); });
    // The label is part of the name because it shapes the mesh.
    const SharedMesh sign = SharedModel(fmt::format("gate sign {}", label), size,
                                        [&](MeshBuilder& mesh) { ModelSign(mesh, width, label); });

    auto& renderer = object.Add<MeshRenderer>(frame, Material(), color);
    object.Add<MeshRenderer>(pane, Material{.Blend = Blending::Translucent, .Lit = false, .DoubleSided = true}, color);
    object.Add<MeshRenderer>(sign, Material{.Lit = false, .CastsShadows = false});
    return renderer;
}

}  // namespace Halvex
