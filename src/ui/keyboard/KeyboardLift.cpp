/*
 * Measures the keyboard and the panels in the same canvas units, so that callers can subtract one
 * from the other, and slides a panel to its new place.
 */
#include "ui/keyboard/KeyboardLift.h"

#include "core/util/CanvasExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTweens.h"
#include "gameplay/run/GameController.h"
#include "ui/framework/UIService.h"
#include "ui/keyboard/MobileUtilities.h"

namespace Halvex::KeyboardLift {
namespace {

const AnchoredRect& CanvasRect() {
    return Service<UIService>::Get()->Canvas()->Rectangle();
}

}  // namespace

float KeyboardHeight() {
    // A keyboard that covers a quarter of the screen is 480 high on a canvas of 1920.
    return CanvasRect().Size().y * MobileUtilities::GetKeyboardHeightRatio(true);
}

float HeightOf(Vec3 worldPoint) {
    const Camera& camera = *Service<GameController>::Get()->GUICamera();
    // Canvas positions count from the centre, so half the height is added: on a canvas 1920 high,
    // y = -960 becomes 0, the bottom edge.
    return CanvasPositioningExtensions::WorldToCanvasPosition(camera, CanvasRect(), worldPoint).y +
           CanvasRect().Size().y / 2;
}

float BottomOf(const AnchoredRect& rect) {
    return HeightOf(rect.WorldCorners().front());
}

void SlideTo(AnchoredRect& rect, Vec2 anchoredPosition) {
    // A slide still under way would go on pulling the panel to its old target.
    KillTweens(rect.Object());
    TweenAnchoredPosition(rect, anchoredPosition, 0.25f).WithEase(Ease::OutQuad);
}

}  // namespace Halvex::KeyboardLift
