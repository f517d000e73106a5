#pragma once

#include "engine/tween/ObjectTweens.h"

namespace Halvex {

class AnchoredRect;
class CanvasGroup;
class Image;
class LayoutElement;
class Text;

// The rectangle's object is the target of these, as of all tweens that move something.
Tween TweenAnchoredPosition(AnchoredRect& rect, Vec2 to, float duration);
Tween TweenAnchoredY(AnchoredRect& rect, float to, float duration);
Tween WobbleAnchoredPosition(AnchoredRect& rect, const Wobble& wobble);

// The component is the target of these.
Tween TweenAlpha(CanvasGroup& group, float to, float duration);
Tween TweenAlpha(Image& image, float to, float duration);
Tween TweenAlpha(Text& text, float to, float duration);
Tween TweenMinSize(LayoutElement& element, Vec2 to, float duration);

}  // namespace Halvex
