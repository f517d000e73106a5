/*
 * Makes driver objects and deletes them again, one for each handle that is not empty. Whether
 * `_gpu` is set decides ownership: construction sets it, a move swaps it across, and destruction
 * acts only if it is still there.
 */
#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include "engine/render/Gpu.h"

namespace Halvex {

GpuHandle::GpuHandle(Kind kind) : _gpu(Gpu::Get()), _kind(kind) {
    // The calls below need a current context.
    _gpu->Prepare();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
    ++_gpu->_liveObjects;
}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    // An assignment hands the old object to `other`, whose destructor deletes it; the move
    // constructor swaps with an empty handle.
    std::swap(_gpu, other._gpu);
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

GpuHandle::~GpuHandle() {
    if (!_gpu) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
        case Kind::Texture: glDeleteTextures(1, &_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
        case Kind::Program: glDeleteProgram(_id); break;
    }
    --_gpu->_liveObjects;
}

}  // namespace Halvex
