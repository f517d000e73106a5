/*
 * Paints a sprite or a rounded shape, and tells what it hides and where it stops the pointer. With
 * `CoversWindow` set, the window replaces the widget's rectangle in painting, clipping and pointer
 * tests alike.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Shapes.h"

namespace Halvex {

Rect Image::OpaqueBounds(const Cascade& cascade) const {
    const bool isBackdrop = _isShape && !_sprite && Style.BlocksPointer && Style.CornerRadius == 0;
    // Tint, shade and inherited alpha multiply, so any one of them below 1 can let something show
    // through.
    if (!isBackdrop || _tint.A * Style.Shade.A * cascade.Alpha < 1) return {};
    return Style.CoversWindow ? cascade.Clip : Rectangle().WorldBounds().Overlap(cascade.Clip);
}

void Image::Affect(Cascade& cascade) const {
    // Replaces the clip instead of narrowing it, which is how it escapes the masks above.
    if (Style.CoversWindow) cascade.Clip = Canvas::WindowBounds();
}

void Image::Paint(Painter& painter) {
    if (_tint.A <= 0 || _fillAmount <= 0 || (!_sprite && !_isShape)) return;
    Rect area = Style.CoversWindow ? WindowArea() : Rectangle().Area();
    if (area.IsEmpty()) return;

    Brush brush{.Tint = _tint, .Shade = Style.Shade, .ShadeFrom = area.Max.y, .ShadeTo = area.Min.y};
    // With an area from 0 to 200, a fill of 0.25 cuts at 50. A sprite keeps its full area, so its
    // picture is not squeezed as it fills.
    if (_fillAmount < 1) brush.CutAt = area.At({_fillAmount, 0}).x;

    if (_sprite) {
        PaintSprite(painter, _sprite, area, Style.Fit, Style.CornerRadius, brush);
        return;
    }
    // A bar keeps its round end while it fills.
    area.Max.x = std::min(area.Max.x, std::max(brush.CutAt, area.Min.x + area.Size().y));
    PaintRounded(painter, area, Style.CornerRadius, Style.Softness, brush);
}

bool Image::StopsPointerAt(Vec2 worldPoint) const {
    return Style.BlocksPointer && (Style.CoversWindow || Covers(worldPoint));
}

Rect Image::WindowArea() const {
    const Pose& pose = Object().WorldPose();
    const Rect window = Canvas::WindowBounds();
    // Painting works in the object's own space, so the window's corners are brought back into it.
    return {pose.InverseTransformPoint({window.Min, 0}), pose.InverseTransformPoint({window.Max, 0})};
}

}  // namespace Halvex
