/*
 * Slides the panel between `_closedX` and the width of its buttons plus a margin, each press
 * flipping `_open` and replacing the slide under way.
 */
#include "ui/settings/SettingsButton.h"

#include "core/titledata/FeatureLock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex {
namespace {

constexpr char TweenId[] = "SettingsTween";
constexpr float SlideSeconds = 0.3f;
constexpr float OpenMargin = 45;

}  // namespace

void SettingsButton::OnSettingsPressed() {
    // Otherwise the old slide and the new one would both set the position.
    KillTweensWithId(TweenId);
    _open = !_open;
    AnchoredRect& panel = Object().GetOrAdd<AnchoredRect>();
    const float to = _open ? _buttonsHolder->Size().x + OpenMargin : _closedX;
    const auto place = [&panel](float x) { panel.SetAnchoredPosition({x, 0}); };
    // Starts from where the panel is now, so a press halfway through turns it round without a
    // jump.
    TweenValue(panel, panel.AnchoredPosition().x, to, SlideSeconds, place).WithEase(Ease::OutQuad).WithId(TweenId);
}

void SettingsButton::OnStart() {
    if (!_featuresConfig->GDPRButton) _gdprButton->SetActive(false);
    Object().GetOrAdd<AnchoredRect>().SetSize({0, _closedX});
}

}  // namespace Halvex
