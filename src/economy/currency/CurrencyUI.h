#pragma once

#include <string>

#include "base/Math.h"
#include "economy/rewards/RisingPitch.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "shared/economy/CurrencyType.h"

namespace Halvex {

class Image;
class ParticleSystem;
class Text;

struct CurrencyUIFields {
    CurrencyType _currencyType = CurrencyType::Unknown;
    Ref<Text> _currencyText;
    Ref<Image> _icon;
    Ref<ParticleSystem> _iconVFX;
    /// Has a `CurrencyVFX` on its root.
    ObjectTemplate _vfxPrefab;
};

/// The counter of one currency. It ticks up, with a rising sound, as each flying coin reaches its icon.
class CurrencyUI : public Wired<CurrencyUIFields> {
public:
    void InstantUpdateValue(int newValue);
    /// `start` is a place in the world.
    void EarnCurrency(int newValue, int gained, Vec3 start);
    void UpdateValue(int newValue);
    void OnParticleComplete(int increment);
    /// Lands on the exact balance, which the coins' rounded shares may fall short of.
    void OnAllParticlesComplete(int newValue);
    void PlaySFX();

private:
    std::string CountTweenId() const;

    /// The count never passes it: a short flight may land on it while the coins of an earlier one are still coming in.
    int _balance = 0;
    int _currentValue = 0;
    RisingPitch _pitch{0.05f};
};

}  // namespace Halvex
