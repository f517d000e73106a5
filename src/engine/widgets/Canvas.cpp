/*
 * Converts between window pixels and world units, fits a screen canvas to the window and runs the
 * layout of its widgets. `LayOut` fits the window first, because a new size marks the layout stale
 * and so triggers the passes that follow.
 */
#include "engine/widgets/Canvas.h"

#include "engine/device/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {
namespace {

/// A widget may answer its new size with a change of its own, such as a list that makes rows for it.
constexpr int MostLayoutPasses = 3;

Vec2 WindowPixels() {
    // At least 1, as the conversions divide by it.
    return glm::max(Window::Get().PixelSize(), 1);
}

float WorldUnitsPerPixel() {
    return 2 * Canvas::WorldHalfHeight / WindowPixels().y;
}

}  // namespace

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) {
    return {(screenPoint - WindowPixels() / 2.0f) * WorldUnitsPerPixel(), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) / WorldUnitsPerPixel() + WindowPixels() / 2.0f;
}

Rect Canvas::WindowBounds() {
    return Rect::Around({}, WindowPixels() * WorldUnitsPerPixel());
}

float Canvas::PixelsPerUnit() {
    const Vec2 fit = WindowPixels() / DesignSize;
    // The tighter direction decides: a 1920 by 1080 window gives the lesser of 1.78 and 0.5625.
    return std::min(fit.x, fit.y);
}

void Canvas::LayOut() {
    // A widget that asks for layout while being arranged ends up here, which prevents recursion.
    if (_layingOut) return;
    _layingOut = true;
    FitWindow();
    for (int pass = 0; _layoutIsStale && pass < MostLayoutPasses; ++pass) {
        // Cleared before arranging, so a change made meanwhile earns another pass. If the passes
        // run out, the flag stays set for the next call.
        _layoutIsStale = false;
        Layout::Arrange(Rectangle(), {});
    }
    _layingOut = false;
}

void Canvas::Affect(Cascade& cascade) const {
    if (IsOnScreen()) cascade.Clip = Rectangle().WorldBounds();
}

void Canvas::OnEnable() {
    InvalidateLayout();
    Widgets::Get().Add(*this);
}

void Canvas::OnDisable() {
    Widgets::Get().Remove(*this);
}

void Canvas::FitWindow() {
    if (!IsOnScreen()) return;
    Rectangle().SetSize({DesignSize.x, WindowPixels().y / PixelsPerUnit()});
    // World units to one canvas unit; in a 1080 by 1920 window, 10 / 1920.
    const Vec3 scale(PixelsPerUnit() * WorldUnitsPerPixel());
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

}  // namespace Halvex
