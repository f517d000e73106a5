/*
 * Slides the greeting in from one side, rests it and sends it off the other, with the default ease
 * period changed meanwhile. Showing, hiding and the end of the crossing all go through `Rewind`,
 * which puts back both the box and the period.
 */
#include "economy/daily/DailyRewardsWelcomeBoxViewmodel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/CanvasGroup.h"

namespace Halvex {

void DailyRewardsWelcomeBoxViewmodel::OnShowPopup() {
    Popup::OnShowPopup();
    if (_scrimCanvasGroup) _scrimCanvasGroup->Object().SetActive(false);
    // Comes before the period is read, so that showing the box again midway saves the usual value
    // and not the 0.5 set below.
    Rewind();

    // For as long as it crosses, so that the popup behind it springs in at the same pace.
    _usualEasePeriod = DefaultEasePeriod();
    SetDefaultEasePeriod(0.5f);
    _crossing = TweenSequence(*this)
                    .Then(TweenLocalX(*_holder, 0, 0.5f, true).WithEase(Ease::OutElastic))
                    .ThenWait(0.5f)
                    .Then(TweenLocalX(*_holder, OffScreen, 0.5f, true).WithEase(Ease::InElastic))
                    .OnComplete({this, &DailyRewardsWelcomeBoxViewmodel::Rewind});
}

void DailyRewardsWelcomeBoxViewmodel::OnHidePopup() {
    Popup::OnHidePopup();
    Rewind();
}

void DailyRewardsWelcomeBoxViewmodel::Rewind() {
    _crossing.Kill();
    RestoreEasePeriod();
    _holder->SetLocalPosition({-OffScreen, 0, 0});
}

void DailyRewardsWelcomeBoxViewmodel::RestoreEasePeriod() {
    // The exchange empties the saved value, so a second call, such as `OnDisable` after
    // `OnHidePopup`, changes nothing.
    if (const auto period = std::exchange(_usualEasePeriod, std::nullopt)) SetDefaultEasePeriod(*period);
}

}  // namespace Halvex
