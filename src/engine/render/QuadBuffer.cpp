/*
 * Streams quad vertices to the GPU and draws ranges of them as indexed triangles. An upload must
 * come before `Draw`, as it creates the vertex array and makes sure there are enough indices.
 * These depend only on the number of quads, so they are kept between uploads and rebuilt only to
 * grow.
 */
#include "engine/render/QuadBuffer.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/Gpu.h"

namespace Halvex {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr size_t FewestIndexedQuads = 2048;

}  // namespace

QuadBuffer::QuadBuffer(size_t vertexSize, std::vector<VertexAttribute> attributes)
    : _vertexSize(vertexSize), _attributes(std::move(attributes)) {}

void QuadBuffer::Draw(size_t firstQuad, size_t quadCount) const {
    glBindVertexArray(_vertexArray.Id());
    Gpu::Get().DrawTriangles(firstQuad * QuadIndices.size(), quadCount * QuadIndices.size());
}

void QuadBuffer::UploadBytes(std::span<const std::byte> vertices) {
    if (!_vertexArray) _vertexArray = GpuHandle(GpuHandle::Kind::VertexArray);
    // The vertex array records the attribute layout and the index binding, so it has to be bound
    // before either is set.
    glBindVertexArray(_vertexArray.Id());
    StreamVertices(_vertices, vertices);
    ApplyVertexLayout(_attributes, _vertexSize);

    const size_t quadCount = vertices.size() / _vertexSize / 4;
    if (!_indices || quadCount > _indexedQuads) GrowIndices(quadCount);
}

void QuadBuffer::GrowIndices(size_t quadCount) {
    // Rounding up to a power of two makes rebuilding rare: 3000 quads get indices for 4096.
    _indexedQuads = std::max(std::bit_ceil(quadCount), FewestIndexedQuads);
    std::vector<uint32_t> indices;
    indices.reserve(_indexedQuads * QuadIndices.size());
    for (uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const uint32_t corner : QuadIndices) indices.push_back(quad * 4 + corner);
    }
    _indices = MakeBuffer(BufferKind::Indices, std::as_bytes(std::span(indices)));
}

}  // namespace Halvex
