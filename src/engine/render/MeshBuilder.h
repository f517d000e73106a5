#pragma once

#include <span>
#include <vector>

#include "base/Color.h"
#include "engine/render/Mesh.h"

namespace Halvex {

/// The direction in which a triangle faces.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c);

/// Models a mesh out of simple shapes. Like a brush, it keeps its settings from one shape to the next:
///
///     MeshBuilder tree;
///     tree.Paint(Bark).Cylinder(0.2f, 2, {{0, 1, 0}});
///     tree.Paint(DarkLeaf, LightLeaf).Sides(8).Sphere(1, {{0, 2.5f, 0}});
///     return tree.Build();
///
/// A shape is centred on `at`, and a round one stands along its y axis.
class MeshBuilder {
public:
    /// A fixed colour, which no renderer's tint changes.
    MeshBuilder& Paint(Color color) { return Paint(color, color); }
    /// A blend from the lowest point of each shape to its highest.
    MeshBuilder& Paint(Color bottom, Color top);
    /// The renderer's tint, multiplied by `shade`. This is how a new builder paints.
    MeshBuilder& Tinted(Color shade = Colors::White) { return Tinted(shade, shade); }
    MeshBuilder& Tinted(Color bottom, Color top);
    /// From 0 (lit) to 1 (shines by itself).
    MeshBuilder& Glow(float amount);
    /// From 0 (still) to 1 (moves by its material's whole `Sway`).
    MeshBuilder& Sway(float amount);
    MeshBuilder& Bone(int index);
    /// The number of sides of round shapes; 12 at first.
    MeshBuilder& Sides(int count);
    /// Multiplies every later `Sides`, so that the code of one model also makes its coarse form.
    MeshBuilder& Detail(float share);
    /// Shades each triangle flat, like a cut stone.
    MeshBuilder& Faceted(bool faceted = true);

    /// Until the matching `Pop`, everything is placed within `pose`.
    MeshBuilder& Push(const Pose& pose);
    MeshBuilder& Pop();

    MeshBuilder& Box(Vec3 size, const Pose& at = {});
    /// A box whose edges are cut off and shaded as if they were round.
    MeshBuilder& BevelledBox(Vec3 size, float bevel, const Pose& at = {});
    MeshBuilder& Sphere(float radius, const Pose& at = {});
    /// The upper half of a sphere, open below.
    MeshBuilder& Dome(float radius, const Pose& at = {});
    /// `height` includes the round ends.
    MeshBuilder& Capsule(float radius, float height, const Pose& at = {});
    /// A capsule between the centres of its two ends, which may differ in size.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    MeshBuilder& Cylinder(float radius, float height, const Pose& at = {});
    /// A `topRadius` of 0 comes to a point.
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height, const Pose& at = {});
    MeshBuilder& Torus(float radius, float tubeRadius, const Pose& at = {});
    /// Turns a profile of (radius, y) points, bottom to top, about the y axis. A point given twice makes a crease.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, const Pose& at = {});
    /// Gives an outline in the xy plane a thickness along z. It may be concave, and may run either way round.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, const Pose& at = {});
    /// A flat outline of (x, z) points that faces up.
    MeshBuilder& Polygon(const std::vector<Vec2>& outline, const Pose& at = {});
    /// Faces up.
    MeshBuilder& Disc(float radius, const Pose& at = {});
    /// A rectangle of x by z that faces up.
    MeshBuilder& Plane(Vec2 size, const Pose& at = {});
    /// A rectangle of x by y that faces -z, towards a camera that looks along +z.
    MeshBuilder& Panel(Vec2 size, const Pose& at = {});
    /// Corners run clockwise as seen from the front; a texture's bottom left corner is at the first.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Any triangles, of which the positions, normals and texture coordinates are used.
    MeshBuilder& Shape(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, const Pose& at = {});
    /// A copy of a finished mesh, which keeps its own colours and bones.
    MeshBuilder& Add(const Mesh& mesh, const Pose& at = {});

    bool Empty() const { return _indices.empty(); }
    SharedMesh Build(SharedMesh coarse = {}) const;

private:
    void Append(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Pose& at);
    void PaintFrom(size_t firstVertex);

    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Mat4> _placements{Mat4(1)};
    MeshVertex _brush;
    Color _bottomColor;
    Color _topColor;
    int _sides = 12;
    float _detail = 1;
    bool _faceted = false;
};

}  // namespace Halvex
