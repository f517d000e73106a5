/*
 * Lets a texture be drawn into, directly or through a multisampled framebuffer. `BeginDrawing`
 * chooses between them and creates what is missing, and `EndDrawing` copies multisampled drawing
 * into the texture. Reading and copying to the window use the plain framebuffer, so they must wait
 * until then.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/DepthTexture.h"

namespace Halvex {
namespace {

constexpr int Samples = 4;

// Attaches to the framebuffer that is bound at the time. The caller must keep the returned handle
// for as long as the attachment is used.
GpuHandle AttachMultisampled(GLenum attachment, GLenum format, int width, int height) {
    GpuHandle buffer(GpuHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void CopyColor(unsigned from, unsigned to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Blitting from a multisampled framebuffer merges its samples, for which both rectangles must
    // be the same size.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

RenderTexture& RenderTexture::Sized(std::shared_ptr<RenderTexture>& slot, int width, int height) {
    if (!slot || slot->Width() != width || slot->Height() != height) {
        slot = std::make_shared<RenderTexture>(width, height);
    }
    return *slot;
}

std::shared_ptr<Texture> RenderTexture::ReadBack() const {
    return std::make_shared<Texture>(ReadPixels());
}

Bitmap RenderTexture::ReadPixels() const {
    Bitmap bitmap(Width(), Height());
    // Without a framebuffer nothing has been drawn yet, and the new bitmap is returned as it is.
    // Otherwise rows arrive from the bottom up.
    if (_framebuffer) {
        BindFramebuffer();
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    }
    return bitmap;
}

void RenderTexture::BeginDrawing(bool multisampled) {
    _multisampled = multisampled;
    // Bound for multisampled drawing too, because `EndDrawing` needs it to exist as the
    // destination of its copy.
    BindFramebuffer();
    if (multisampled) {
        BindMultisampledFramebuffer();
    } else if (!_depth) {
        // Made once, on the first drawing without multisampling; multisampled drawing has a depth
        // buffer of its own.
        _depth = AttachDepthTexture(Width(), Height());
    }
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
    if (_multisampled) CopyColor(_multisampledFramebuffer.Id(), _framebuffer.Id(), Width(), Height());
}

void RenderTexture::BindDepth(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
}

void RenderTexture::CopyToWindow() const {
    CopyColor(_framebuffer.Id(), 0, Width(), Height());
    // The copy left the texture's framebuffer bound for reading; this makes the window current for
    // both reading and drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::BindFramebuffer() const {
    const bool isNew = !_framebuffer;
    if (isNew) _framebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    // A framebuffer remembers its attachments, so they are set only once.
    if (!isNew) return;

    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
}

void RenderTexture::BindMultisampledFramebuffer() {
    const bool isNew = !_multisampledFramebuffer;
    if (isNew) _multisampledFramebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampledFramebuffer.Id());
    if (!isNew) return;

    _multisampledColor = AttachMultisampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, Width(), Height());
    _multisampledDepth = AttachMultisampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Width(), Height());
}

}  // namespace Halvex
