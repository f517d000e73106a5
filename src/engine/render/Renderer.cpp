/*
 * Draws the frame from the registered cameras and steps the drawables in time. `DrawFrame` and
 * `Screenshot` both go through `DrawAll`, which serves the cameras with a target of their own
 * first, then those for the window, then the overlay. `DrawCamera` has the painter prepare and
 * paint one view, with a detour through a texture if the camera has a screen effect.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/ViewPainter.h"

namespace Halvex {
namespace {

// No target means the window itself, where `smooth` has no influence.
void BeginDrawing(RenderTexture* target, bool smooth) {
    if (target) return target->BeginDrawing(smooth);
    const glm::ivec2 size = Window::Get().PixelSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

bool DrawsToWindow(const Camera* camera) {
    return camera->LayerMask != 0 && !camera->Target;
}

}  // namespace

Renderer::Renderer() : _painter(std::make_unique<ViewPainter>()) {}

Renderer::~Renderer() = default;

void Renderer::Advance(float seconds) {
    // Backwards, because one that has finished takes itself off the list.
    for (size_t i = _drawables.size(); i-- > 0;) _drawables[i]->Advance(seconds);
}

void Renderer::DrawFrame() {
    // Software rendering draws straight to the window, saving the multisampled frame and its copy.
    if (Gpu::Get().IsSoftware()) return DrawAll(nullptr, false);
    const glm::ivec2 size = Window::Get().PixelSize();
    RenderTexture& frame = RenderTexture::Sized(_smoothFrame, size.x, size.y);
    DrawAll(&frame, true);
    frame.CopyToWindow();
}

Bitmap Renderer::Screenshot(Edges edges) {
    const glm::ivec2 size = Window::Get().PixelSize();
    RenderTexture frame(size.x, size.y);
    DrawAll(&frame, edges == Edges::Smooth);
    Bitmap picture = frame.ReadPixels();
    // Pixels are read from the bottom row up, while the picture is wanted from the top down.
    picture.FlipVertically();
    for (Pixel& pixel : picture.Pixels()) pixel.A = 255;
    return picture;
}

void Renderer::Finish() {
    Gpu::Get().Prepare();
    glFinish();
}

void Renderer::Submit() {
    Gpu::Get().Prepare();
    glFlush();
}

void Renderer::DrawAll(RenderTexture* frame, bool smooth) {
    Gpu::Get().Prepare();
    // The serial settles equal orders, as the sort alone would not keep them in a fixed sequence.
    std::ranges::sort(_cameras, {}, [](const Camera* camera) { return std::pair(camera->Order, camera->Serial()); });
    for (const Camera* camera : _cameras) {
        // Targets are filled first so that the cameras for the window can show this frame's
        // picture of them.
        if (camera->Target) DrawIntoTarget(*camera, smooth);
    }

    bool covered = false;
    OnAskIfCovered.Raise(covered);
    const auto first = std::ranges::find_if(_cameras, DrawsToWindow);
    // In these cases no camera starts the frame by replacing its colours, so it is cleared here.
    // This also makes the frame current for the overlay when no camera draws.
    if (covered || first == _cameras.end() || (*first)->Clear == ClearMode::DepthOnly) {
        BeginDrawing(frame, smooth);
        Gpu::Get().Clear(Colors::Black);
    }
    for (const Camera* camera : _cameras) {
        if (!covered && DrawsToWindow(camera)) DrawCamera(*camera, frame, smooth);
    }
    // Has to come before `EndDrawing`, or the overlay would miss the copy out of the multisampled
    // buffer.
    OnOverlay.Raise(Window::Get().PixelSize());
    if (frame) frame->EndDrawing();
}

void Renderer::DrawCamera(const Camera& camera, RenderTexture* target, bool smooth) {
    _painter->Prepare(camera, LightingOf(camera), _drawables, smooth);
    if (camera.Effect) {
        // The view goes into the effect's source without multisampling, the only way of drawing
        // that leaves a depth texture to read. The real target is bound again before the effect
        // draws.
        BeginDrawing(&camera.Effect->Source(camera.PixelSize()), false);
    } else {
        BeginDrawing(target, smooth);
    }
    _painter->Paint(camera);
    OnViewDrawn.Raise(_painter->CurrentView());
    if (!camera.Effect) return;

    BeginDrawing(target, smooth);
    camera.Effect->Draw(camera.NearPlane, camera.FarPlane);
}

void Renderer::DrawIntoTarget(const Camera& camera, bool smooth) {
    Gpu::Get().Prepare();
    DrawCamera(camera, camera.Target.get(), smooth);
    // Finishes the texture before a later camera can read it.
    camera.Target->EndDrawing();
}

Lighting Renderer::LightingOf(const Camera& camera) const {
    // The camera's own lighting replaces everything; otherwise the first light counts, or a
    // default sun when there is none.
    if (camera.OwnLighting) return *camera.OwnLighting;
    return {_lights.empty() ? Sunlight() : _lights.front()->ToSunlight(), Environment};
}

}  // namespace Halvex
