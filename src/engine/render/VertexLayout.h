#pragma once

#include <cstddef>
#include <span>

#include "engine/render/GpuHandle.h"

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

enum class BufferKind { Vertices, Indices };

/// Makes a buffer whose contents stay as they are, and leaves it bound.
GpuHandle MakeBuffer(BufferKind kind, std::span<const std::byte> contents);
/// Replaces the contents of a buffer that changes every frame, making it if need be, and leaves it bound.
void StreamVertices(GpuHandle& buffer, std::span<const std::byte> contents);

}  // namespace Halvex
