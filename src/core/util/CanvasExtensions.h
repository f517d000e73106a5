#pragma once

#include "base/Math.h"

namespace Halvex {

class AnchoredRect;
class Camera;

namespace CanvasPositioningExtensions {

/// Where the camera sees a world position, in canvas units from the canvas's centre.
Vec3 WorldToCanvasPosition(const Camera& camera, const AnchoredRect& canvas, Vec3 worldPosition);

}  // namespace CanvasPositioningExtensions

namespace CanvasExtensions {

/// Makes an image as wide as its parent, and as high as a picture of that many pixels is at the image's old width.
/// Returns the image's size.
Vec2 StretchToParent(AnchoredRect& image, Vec2 size);

}  // namespace CanvasExtensions
}  // namespace Halvex
