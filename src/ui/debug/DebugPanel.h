#pragma once

#include "ui/framework/Popup.h"

namespace Halvex {

class Slider;
class Text;

struct DebugPanelFields {
    Ref<Text> _daysText;
    Ref<Text> _hoursText;
    Ref<Slider> _propertySlider;
    Ref<Slider> _rangePropertySlider;
};

/// Puts the `DebugPanelOptions` in a tester's hands.
class DebugPanel : public Wired<DebugPanelFields, Popup> {
public:
    /// Neither goes below 0.
    void AddDays(int days);
    void AddHours(int hours);
    void OnResetProgressPressed();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowValues();
};

}  // namespace Halvex
