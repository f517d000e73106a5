/*
 * Measures a mesh once, as it is made, and uploads it when it is first bound. Later binds only
 * select the vertex array, which remembers the layout and the buffers.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/render/VertexLayout.h"

namespace Halvex {
namespace {

// The last entry reads four bytes from `Bone` on, so `Bone`, `Tint`, `Glow` and `Sway` must stay
// together in this order.
constexpr VertexAttribute Attributes[] = {
    {3, offsetof(MeshVertex, Position)},
    {3, offsetof(MeshVertex, Normal)},
    {2, offsetof(MeshVertex, Uv)},
    {4, offsetof(MeshVertex, Paint), VertexAttribute::Format::Bytes},
    {4, offsetof(MeshVertex, Bone), VertexAttribute::Format::Bytes},
};

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().Position;
    Vec3 high = low;
    for (const MeshVertex& vertex : vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    // The centre and half the size: x from 1 to 5 gives 3 and 2.
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

}  // namespace

// The bounds are taken from the member, as the parameter has been moved from, so `_vertices` must
// stay declared before `_bounds`.
Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::shared_ptr<const Mesh> coarse)
    : _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _coarse(std::move(coarse)),
      _bounds(BoundsOf(_vertices)) {}

void Mesh::Bind() const {
    const bool isNew = !_vertexArray;
    if (isNew) _vertexArray = GpuHandle(GpuHandle::Kind::VertexArray);
    glBindVertexArray(_vertexArray.Id());
    if (!isNew) return;

    _vertexBuffer = MakeBuffer(BufferKind::Vertices, std::as_bytes(std::span(_vertices)));
    _indexBuffer = MakeBuffer(BufferKind::Indices, std::as_bytes(std::span(_indices)));
    ApplyVertexLayout(Attributes, sizeof(MeshVertex));
}

}  // namespace Halvex
