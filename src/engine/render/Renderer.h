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

enum class Edges { Plain, Smooth };

/// Draws the frame: the cameras in their order, then whatever lies over the whole window.
class Renderer : public System<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Moves particles and trails on. Every frame does this, drawn or not.
    void Advance(float seconds);
    /// Draws into the window's back buffer.
    void DrawFrame();
    /// The frame as a GPU would show it, or with plain edges as a software renderer would.
    Bitmap Screenshot(Edges edges = Edges::Smooth);
    /// Waits until the GPU has drawn all that it was given.
    void Finish();
    /// Hands the GPU all that it was given, and returns while it draws.
    void Submit();

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// Chance for what is only seen, kept apart so that effects never change the course of play.
    Random& EffectRandom() { return _effectRandom; }

    /// For every camera that has no lighting of its own.
    Halvex::Environment Environment;

    /// Raised first in a drawn frame. An overlay that will hide the whole window sets the flag, and the cameras rest.
    Event<bool&> OnAskIfCovered;
    /// Raised when a camera has drawn its last translucent surface, its target and depth still in place.
    Event<const View&> OnViewDrawn;
    /// Raised last in a drawn frame, with the window's size in pixels.
    Event<glm::ivec2> OnOverlay;

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;

    /// A null texture stands for the window itself.
    void DrawAll(RenderTexture* frame, bool smooth);
    void DrawCamera(const Camera& camera, RenderTexture* target, bool smooth);
    void DrawIntoTarget(const Camera& camera, bool smooth);
    Lighting LightingOf(const Camera& camera) const;

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Drawable*> _drawables;
    Random _effectRandom{1};
    std::unique_ptr<ViewPainter> _painter;
    std::shared_ptr<RenderTexture> _smoothFrame;
};

}  // namespace Halvex
