#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/render/GpuHandle.h"

namespace Halvex {

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    /// Red, green, blue and alpha; the alpha is not multiplied in.
    std::array<uint8_t, 4> Paint{255, 255, 255, 255};
    uint8_t Bone = 0;
    /// How much of its renderer's tint the vertex takes, out of 255.
    uint8_t Tint = 255;
    /// How far it shines by itself, whatever the light, out of 255.
    uint8_t Glow = 0;
    /// How far it moves with its material's `Sway`, out of 255.
    uint8_t Sway = 0;
};

/// Triangles that never change, shared by all who draw them. Seen from the front, their corners run clockwise.
class Mesh {
public:
    /// `coarse` stands in for the mesh wherever it is small on the screen, and may have a coarser form in turn.
    /// The last of the chain casts the shadow.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::shared_ptr<const Mesh> coarse = {});

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    size_t TriangleCount() const { return _indices.size() / 3; }
    const Halvex::Bounds& Bounds() const { return _bounds; }
    /// The finest of its forms that has at most so many triangles, or else the coarsest.
    const Mesh& FormWithin(float triangles) const {
        return _coarse && static_cast<float>(TriangleCount()) > triangles ? _coarse->FormWithin(triangles) : *this;
    }

    /// Binds the vertices for drawing, uploading them the first time.
    void Bind() const;

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::shared_ptr<const Mesh> _coarse;
    Halvex::Bounds _bounds;
    mutable GpuHandle _vertexArray;
    mutable GpuHandle _vertexBuffer;
    mutable GpuHandle _indexBuffer;
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Halvex
