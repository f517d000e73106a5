/*
 * Gathers shapes into one list of vertices and one of triangles, which `Build` copies into a mesh.
 * `Shape` facets the triangles if asked, appends them under the current placement and paints just
 * what it added; `Add` only appends, so a finished mesh keeps its paint. Placement and brush are
 * worked into the vertices at once, so later changes of either leave earlier shapes as they are.
 */
#include "engine/render/MeshBuilder.h"

#include <limits>

namespace Halvex {
namespace {

// Clamps, then rounds to the nearest step: 0.5 gives 128, and 1.5 gives 255.
uint8_t ToByte(float amount) {
    return static_cast<uint8_t>(Clamp01(amount) * 255 + 0.5f);
}

/// Gives every triangle its own corners, all with its normal.
void Facet(std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
    std::vector<MeshVertex> corners;
    // Each index is read for its old vertex, then renumbered to the copy, so the indices end up as
    // 0, 1, 2 and so on.
    for (uint32_t& index : indices) {
        corners.push_back(vertices[index]);
        index = static_cast<uint32_t>(corners.size() - 1);
    }
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 normal = FaceNormal(corners[i].Position, corners[i + 1].Position, corners[i + 2].Position);
        corners[i].Normal = corners[i + 1].Normal = corners[i + 2].Normal = normal;
    }
    vertices = std::move(corners);
}

}  // namespace

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Normalized(glm::cross(Normalized(b - a), Normalized(c - a)));
}

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
    Tinted(bottom, top);
    // Has to follow `Tinted`, which sets it to 255.
    _brush.Tint = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Tinted(Color bottom, Color top) {
    _bottomColor = bottom;
    _topColor = top;
    _brush.Tint = 255;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    _brush.Glow = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Sway(float amount) {
    _brush.Sway = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    _brush.Bone = static_cast<uint8_t>(index);
    return *this;
}

MeshBuilder& MeshBuilder::Sides(int count) {
    // Never fewer than 3: at a detail of 0.25, 12 sides become 3, and so do 8.
    _sides = std::max(static_cast<int>(std::lround(count * _detail)), 3);
    return *this;
}

MeshBuilder& MeshBuilder::Detail(float share) {
    _detail = share;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    _faceted = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::Push(const Pose& pose) {
    _placements.push_back(_placements.back() * pose.Matrix());
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The first placement stays, because `Append` needs one to build on.
    if (_placements.size() > 1) _placements.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Shape(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, const Pose& at) {
    if (_faceted) Facet(vertices, indices);
    const size_t first = _vertices.size();
    Append(vertices, indices, at);
    PaintFrom(first);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Pose& at) {
    Append(mesh.Vertices(), mesh.Indices(), at);
    return *this;
}

SharedMesh MeshBuilder::Build(SharedMesh coarse) const {
    return std::make_shared<Mesh>(_vertices, _indices, std::move(coarse));
}

void MeshBuilder::Append(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices, const Pose& at) {
    const Mat4 placement = _placements.back() * at.Matrix();
    // The cross products below turn normals correctly under uneven scaling, but point backwards
    // when the placement mirrors, hence the change of sign.
    const glm::mat3 axes(placement);
    const bool isMirrored = glm::determinant(axes) < 0;
    // Unlike the inverse transpose, this also serves a shape that is squashed flat.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (isMirrored ? -1.0f : 1.0f);

    const auto first = static_cast<uint32_t>(_vertices.size());
    for (MeshVertex vertex : vertices) {
        vertex.Position = placement * Vec4(vertex.Position, 1);
        const Vec3 normal = Normalized(normalAxes * vertex.Normal);
        // When a shape is squashed flat in y, a normal along x comes out as zero, and the vertex
        // keeps the one it had.
        if (normal != Vec3(0)) vertex.Normal = normal;
        _vertices.push_back(vertex);
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        _indices.push_back(first + indices[i]);
        // Mirroring reverses the way round, so two corners trade places to keep the front
        // clockwise.
        _indices.push_back(first + indices[isMirrored ? i + 2 : i + 1]);
        _indices.push_back(first + indices[isMirrored ? i + 1 : i + 2]);
    }
}

void MeshBuilder::PaintFrom(size_t firstVertex) {
    const std::span vertices = std::span(_vertices).subspan(firstVertex);
    float bottom = std::numeric_limits<float>::max();
    float top = -bottom;
    for (const MeshVertex& vertex : vertices) {
        bottom = std::min(bottom, vertex.Position.y);
        top = std::max(top, vertex.Position.y);
    }
    for (MeshVertex& vertex : vertices) {
        // Heights are taken after placement: between 1 and 3, a vertex at 2 gets an even blend. A
        // level shape gets the top colour.
        const float height = top > bottom ? (vertex.Position.y - bottom) / (top - bottom) : 1;
        const Color color = Lerp(_bottomColor, _topColor, height);
        vertex.Paint = {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
        vertex.Bone = _brush.Bone;
        vertex.Tint = _brush.Tint;
        vertex.Glow = _brush.Glow;
        vertex.Sway = _brush.Sway;
    }
}

}  // namespace Halvex
