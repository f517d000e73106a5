/*
 * Builds tweens for positions, opacity and minimum sizes, each from a getter and a setter for the
 * animated value. These hold their component by reference and read or write it anew at each call,
 * so it must still exist whenever the tween calls them.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

template <class Target>
Tween Fade(Target& target, float to, float duration) {
    return TweenProperty(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, duration);
}

}  // namespace

Tween TweenAnchoredPosition(AnchoredRect& rect, Vec2 to, float duration) {
    return TweenProperty(
        rect.Object(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, duration);
}

Tween TweenAnchoredY(AnchoredRect& rect, float to, float duration) {
    return TweenProperty(
        rect.Object(), [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) {
            // X is taken at each step, so something else can move the rectangle sideways at the
            // same time.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        },
        to, duration);
}

Tween WobbleAnchoredPosition(AnchoredRect& rect, const Wobble& wobble) {
    // Wobbles work in three dimensions; z goes in as zero and is dropped on the way back.
    return wobble.Play(
        rect.Object(), [&rect] { return Vec3(rect.AnchoredPosition(), 0); },
        [&rect](Vec3 position) { rect.SetAnchoredPosition(position); });
}

Tween TweenAlpha(CanvasGroup& group, float to, float duration) {
    return Fade(group, to, duration);
}

Tween TweenAlpha(Image& image, float to, float duration) {
    return Fade(image, to, duration);
}

Tween TweenAlpha(Text& text, float to, float duration) {
    // The opacity is that of the text's tint, and setting it leaves the layout valid.
    return Fade(text, to, duration);
}

Tween TweenMinSize(LayoutElement& element, Vec2 to, float duration) {
    return TweenProperty(
        element, [&element] { return element.Rules().MinSize; },
        [&element](Vec2 size) { element.ChangeRules().MinSize = size; }, to, duration);
}

}  // namespace Halvex
