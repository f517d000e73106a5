#pragma once

#include <span>
#include <vector>

#include "engine/render/GpuHandle.h"
#include "engine/render/VertexLayout.h"

namespace Halvex {

/// Quads that are made anew every frame: four vertices each, in order round the quad.
class QuadBuffer {
public:
    /// The attributes take the shader's locations 0, 1, 2 and so on.
    QuadBuffer(size_t vertexSize, std::vector<VertexAttribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices) {
        UploadBytes(std::as_bytes(std::span(vertices)));
    }

    /// Draws some of the uploaded quads with the shader in use.
    void Draw(size_t firstQuad, size_t quadCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices);
    void GrowIndices(size_t quadCount);

    size_t _vertexSize;
    std::vector<VertexAttribute> _attributes;
    GpuHandle _vertexArray;
    GpuHandle _vertices;
    GpuHandle _indices;
    size_t _indexedQuads = 0;
};

}  // namespace Halvex
