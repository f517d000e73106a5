#pragma once

#include <cstddef>
#include <span>

namespace Halvex {

/// Where one input of a vertex shader lies within a vertex.
struct VertexAttribute {
    enum class Format {
        Floats,
        /// Bytes that the shader reads as 0 to 1.
        Bytes
    };

    int Count = 4;
    size_t Offset = 0;
    Format Type = Format::Floats;
};

/// Points the shader's inputs, from `firstLocation` on, at the vertices that begin at `start` in the bound buffer.
void ApplyVertexLayout(std::span<const VertexAttribute> attributes, size_t stride, int firstLocation = 0,
                       size_t start = 0);

}  // namespace Halvex
