#pragma once

#include "engine/render/GpuHandle.h"

namespace Halvex {

/// Makes a texture of depths, binds it, and gives it to the bound framebuffer as its depth buffer.
GpuHandle AttachDepthTexture(int width, int height);

}  // namespace Halvex
