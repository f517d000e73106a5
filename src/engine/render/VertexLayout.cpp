/*
 * Describes vertices to GL and fills its buffers. `ApplyVertexLayout` refers to whichever array
 * buffer is bound, so it has to follow the binding of the right one.
 */
#include "engine/render/VertexLayout.h"

#include <GLES3/gl3.h>

namespace Halvex {

void ApplyVertexLayout(std::span<const VertexAttribute> attributes, size_t stride, int firstLocation, size_t start) {
    GLuint location = firstLocation;
    for (const VertexAttribute& attribute : attributes) {
        const bool isBytes = attribute.Type == VertexAttribute::Format::Bytes;
        glEnableVertexAttribArray(location);
        // Bytes are normalized, so 255 reaches the shader as 1. The pointer is a byte offset into
        // the bound buffer: a start of 64 and an offset of 12 give 76.
        glVertexAttribPointer(location++, attribute.Count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(start + attribute.Offset));
    }
}

GpuHandle MakeBuffer(BufferKind kind, std::span<const std::byte> contents) {
    GpuHandle buffer(GpuHandle::Kind::Buffer);
    const GLenum target = kind == BufferKind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, buffer.Id());
    glBufferData(target, std::ssize(contents), contents.data(), GL_STATIC_DRAW);
    return buffer;
}

void StreamVertices(GpuHandle& buffer, std::span<const std::byte> contents) {
    if (!buffer) buffer = GpuHandle(GpuHandle::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    // The storage is replaced whole, so GL need not wait for draws that still read the old
    // contents.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(contents), contents.data(), GL_STREAM_DRAW);
}

}  // namespace Halvex
