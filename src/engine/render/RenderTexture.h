#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Halvex {

/// A texture that a camera draws into. It starts out transparent.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// The texture in `slot`, made anew if it is missing or of another size.
    static RenderTexture& Sized(std::shared_ptr<RenderTexture>& slot, int width, int height);

    /// A copy of what was last drawn, which later drawing leaves alone.
    std::shared_ptr<Texture> ReadBack() const;
    Bitmap ReadPixels() const;

    /// Sends the draws that follow here. They show in the texture after `EndDrawing`.
    void BeginDrawing(bool multisampled);
    void EndDrawing();

    /// Binds the depth of what was last drawn without multisampling, for a shader to read.
    void BindDepth(int unit) const;
    /// Copies the picture onto the whole window.
    void CopyToWindow() const;

private:
    void BindFramebuffer() const;
    void BindMultisampledFramebuffer();

    mutable GpuHandle _framebuffer;
    mutable GpuHandle _depth;
    GpuHandle _multisampledFramebuffer;
    GpuHandle _multisampledColor;
    GpuHandle _multisampledDepth;
    bool _multisampled = false;
};

}  // namespace Halvex
