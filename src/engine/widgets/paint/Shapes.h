#pragma once

#include "engine/widgets/Rect.h"

namespace Halvex {

class Painter;
class Sprite;
struct Brush;
enum class ImageFit;

/// A filled rectangle with round corners, sharp at any size unless it is given a softness.
void PaintRounded(Painter& painter, const Rect& area, float radius, float softness, Brush brush);

/// The texels of a sprite that is shown that many pixels wide, plain white for none. It sets the brush's sheet.
Rect WholePicture(Painter& painter, const Sprite& sprite, float pixelWidth, Brush& brush);

void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area, ImageFit fit, float radius, Brush brush);

}  // namespace Halvex
