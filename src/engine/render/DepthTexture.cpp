/*
 * Creates a depth texture with a single level and hangs it on whichever framebuffer is bound, so
 * the caller has to bind that first.
 */
#include "engine/render/DepthTexture.h"

#include <GLES3/gl3.h>

namespace Halvex {

GpuHandle AttachDepthTexture(int width, int height) {
    GpuHandle texture(GpuHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, width, height);
    // OpenGL ES cannot filter 32-bit float depths linearly; such a texture would count as
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    return texture;
}

}  // namespace Halvex
