#pragma once

#include "base/Ref.h"

namespace Halvex {

class Gpu;

/// Owns one object of the graphics driver. It may outlive the `Gpu` that made it, and then reads as empty.
class GpuHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GpuHandle() = default;
    explicit GpuHandle(Kind kind);
    GpuHandle(GpuHandle&& other) noexcept { *this = std::move(other); }
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle();

    explicit operator bool() const { return static_cast<bool>(_gpu); }
    unsigned Id() const { return _id; }

private:
    Ref<Gpu> _gpu;
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
};

}  // namespace Halvex
