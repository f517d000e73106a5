#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"
#include "engine/System.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace Halvex {

class Camera;
class Drawable;
class Light;
class RenderTexture;
class ViewPainter;

/// Draws the frame: the cameras in their order, then whatever lies over the whole window.
class Renderer : public System<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Moves particles and trails on. Every frame does this, drawn or not.
    void Advance(float seconds);
    /// Draws into the window's back buffer.
    void DrawFrame();
    /// The frame as the window would show it, with smooth edges.
    Bitmap Screenshot();
    /// Waits until the GPU has drawn all that it was given.
    void Finish();

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// Chance for what is only seen, kept apart so that effects never change the course of play.
    Random& EffectRandom() { return _effectRandom; }

    /// For every camera that has no lighting of its own.
    Halvex::Environment Environment;

    /// Raised when a camera has drawn its last translucent surface, its target and depth still in place.
    Event<const View&> OnViewDrawn;
    /// Raised last in a drawn frame, with the window's size in pixels.
    Event<glm::ivec2> OnOverlay;

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;

    void DrawCameras(RenderTexture* window, bool smooth);
    void DrawCamera(Camera& camera, RenderTexture* window, bool smooth);
    void DrawIntoTarget(Camera& camera, bool smooth);
    Lighting LightingOf(const Camera& camera) const;

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Drawable*> _drawables;
    Random _effectRandom{1};
    std::unique_ptr<ViewPainter> _painter;
    std::unique_ptr<RenderTexture> _smoothFrame;
};

}  // namespace Halvex
