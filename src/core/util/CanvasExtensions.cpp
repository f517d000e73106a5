/*
 * Converts between camera, picture and canvas measurements for placing widgets.
 */
#include "core/util/CanvasExtensions.h"

#include "engine/render/Camera.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex {

Vec3 CanvasPositioningExtensions::WorldToCanvasPosition(const Camera& camera, const AnchoredRect& canvas,
                                                        Vec3 worldPosition) {
    // Viewport (0.75, 0.5) on an 800 by 600 canvas gives (200, 0).
    return {(Vec2(camera.WorldToViewport(worldPosition)) - 0.5f) * canvas.Size(), 0};
}

Vec2 CanvasExtensions::StretchToParent(AnchoredRect& image, Vec2 size) {
    if (const AnchoredRect* parent = image.Parent(); parent && size.x > 0) {
        // An image 100 wide with a 200 by 50 picture becomes 25 high.
        image.SetSize({parent->Size().x, image.Size().x * size.y / size.x});
    }
    return image.Size();
}

}  // namespace Halvex
