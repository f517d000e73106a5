#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "ui/framework/Popup.h"

namespace Halvex {

/// The greeting that slides across the screen ahead of the daily-reward popup.
class DailyRewardsWelcomeBoxViewmodel : public Popup {
public:
    /// How far to the side it waits, as does the popup, in canvas units.
    static constexpr float OffScreen = 1500;

private:
    void OnShowPopup() override;
    void OnHidePopup() override;
    void OnDisable() override { RestoreEasePeriod(); }
    void Rewind();
    void RestoreEasePeriod();

    Tween _crossing;
    std::optional<float> _usualEasePeriod;
};

}  // namespace Halvex
