/*
 * Passes a camera's picture through a shader: `Source` supplies the texture that the picture is
 * drawn into and has to come first, since `Draw` reads color and depth from it to cover the
 * current target.
 */
#include "engine/render/ScreenEffect.h"

#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"

namespace Halvex {

RenderTexture& ScreenEffect::Source(glm::ivec2 size) {
    return RenderTexture::Sized(_source, size.x, size.y);
}

void ScreenEffect::Draw(float nearPlane, float farPlane) {
    _source->Bind(0);
    _source->BindDepth(1);
    _shader.Use();
    _shader.Set("_Picture", 0);
    _shader.Set("_Depth", 1);
    _shader.Set("_ClipRange", Vec2(nearPlane, farPlane));
    for (const auto& [uniform, value] : _values) _shader.Set(uniform.c_str(), value);
    Gpu::Get().Apply({Blending::Opaque});
    Gpu::Get().DrawCover();
}

}  // namespace Halvex
