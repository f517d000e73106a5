#include "economy/currency/CurrencyUI.h"

#include "base/Text.h"
#include "economy/SaturatedSum.h"
#include "economy/currency/CurrencyVFX.h"
#include "engine/Chance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void CurrencyUI::InstantUpdateValue(int newValue) {
    KillTweensWithId(CountTweenId());
    _balance = newValue;
    _currentValue = newValue;
    _currencyText->SetNumber(newValue);
}

void CurrencyUI::EarnCurrency(int newValue, int gained, Vec3 start) {
    _balance = newValue;
    // Straight under the canvas the coins fly in front of every screen, and on when a run hides the bar.
    SceneObject& flight = ObjectPool::Get().Spawn(_vfxPrefab, Object().GetInParents<Canvas>()->Object());
    flight.Get<CurrencyVFX>()->PlayVFX(newValue, gained, start, _icon->Object().Position(),
                                       {this, &CurrencyUI::OnParticleComplete},
                                       {this, &CurrencyUI::OnAllParticlesComplete});
    _pitch.Reset();
}

void CurrencyUI::UpdateValue(int newValue) {
    _currentValue = newValue;
    KillTweensWithId(CountTweenId());
    const auto show = [this](int value) {
        _currencyText->SetNumber(value);
        PlaySFX();
    };
    TweenValue(*this, ParseInt(_currencyText->Value()).value_or(0), newValue, 0.05f, show).WithId(CountTweenId());
}

void CurrencyUI::OnParticleComplete(int increment) {
    SceneObject& icon = _icon->Object();
    KillTweens(icon);
    icon.SetLocalScale(1.2f);
    TweenScale(icon, 1, 0.1f);
    _iconVFX->Replay();
    UpdateValue(std::min(SaturatedSum(_currentValue, increment), _balance));
}

void CurrencyUI::OnAllParticlesComplete(int newValue) {
    if (newValue >= _currentValue) UpdateValue(std::min(newValue, _balance));
}

void CurrencyUI::PlaySFX() {
    _pitch.Play("DooberEnd", Chance::ForEffects().Range(0, 0.4f));
}

std::string CurrencyUI::CountTweenId() const {
    return "CoinCountTween-" + EnumName(_currencyType);
}

}  // namespace Halvex
