/*
 * Shows a toast by placing its rectangle at a start point and tweening it to its resting place,
 * and hides it by the reverse slide. The object is switched off only when the outward tween
 * completes, so it stays visible until then.
 */
#include "social/notifications/Notification.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/WidgetTweens.h"

namespace Halvex {

void Notification::Show(float yDistance) {
    // Given 70, the toast starts at y = 70 and comes to rest at y = -70.
    SlideIn({0, yDistance}, {0, -yDistance});
}

void Notification::Hide() {
    SlideOut({0, LongSlide});
}

AnchoredRect& Notification::Rectangle() const {
    return Object().GetOrAdd<AnchoredRect>();
}

void Notification::SlideIn(Vec2 from, Vec2 to) {
    Object().SetActive(true);
    Rectangle().SetAnchoredPosition(from);
    Slide(to, Ease::OutBack);
}

void Notification::SlideOut(Vec2 to) {
    Slide(to, Ease::InBack).OnComplete({this, [this] { Object().SetActive(false); }});
}

Tween Notification::Slide(Vec2 to, Ease ease) {
    KillTweens(Object());
    return TweenAnchoredPosition(Rectangle(), to, 0.5f).WithEase(ease);
}

}  // namespace Halvex
