/*
 * Restarts the entrance from its first frame on every enable, with scale and alpha sharing one
 * start delay.
 */
#include "ui/widgets/AnimateOnEnable.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace Halvex {

void AnimateOnEnable::OnEnable() {
    // A tween left from an earlier enable would go on writing the scale against the new one.
    KillTweens(Object());
    Object().SetLocalScale(_startScale);
    TweenScale(Object(), 1, _duration).WithEase(_easeType).WithDelay(_startDelay);
    if (!_fadeIn) return;

    auto* group = Object().Get<CanvasGroup>();
    if (!group) return Log::Error("Trying to fade in on object that has no canvas group");
    KillTweens(*group);
    group->SetAlpha(0);
    TweenAlpha(*group, 1, _fadeDuration).WithDelay(_startDelay);
}

}  // namespace Halvex
