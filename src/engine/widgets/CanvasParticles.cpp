/*
 * Draws an object's particles as quads in the widget order. `OnCreate` takes the drawing over from
 * the cameras, and `Paint` reads the live particles each time, giving each its own corners and
 * tint.
 */
#include "engine/widgets/CanvasParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Shapes.h"

namespace Halvex {

void CanvasParticles::OnCreate() {
    _system = Object().Get<ParticleSystem>();
    _system->DrawnByCameras = false;
    // A picture set beforehand wins over the effect's own.
    if (!Picture) Picture = Sprite(_system->Effect.Sprite);
}

void CanvasParticles::Paint(Painter& painter) {
    if (!_system || _system->Particles().empty()) return;
    // Subtracting two points cancels the offset of the window's centre: a window 1920 high gives
    // 192.
    const float pixelsPerWorldUnit = Canvas::WorldToScreen(Axis::Up).y - Canvas::WorldToScreen({}).y;
    Brush brush{.Additive = _system->Effect.Additive};
    const Rect texels = WholePicture(painter, Picture, _system->Effect.Size.To * pixelsPerWorldUnit, brush);

    // The corners are passed on just as the system gives them, so the widget's own pose must not
    // apply, and lifting the clip lets particles fly past the masks above.
    painter.SetPose({});
    painter.Unclip();
    for (const Particle& particle : _system->Particles()) {
        const auto corners = _system->CornersOf(particle);
        brush.Tint = _system->ColorOf(particle);
        painter.Quad({{{corners[0], texels.At(Align::BottomLeft)},
                       {corners[1], texels.At(Align::TopLeft)},
                       {corners[2], texels.At(Align::TopRight)},
                       {corners[3], texels.At(Align::BottomRight)}}},
                     brush);
    }
}

}  // namespace Halvex
