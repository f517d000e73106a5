/*
 * Ties the panel's texts and sliders to the shared DebugPanelOptions in both directions. Buttons
 * and sliders write through Change, which stores the value and then announces it. The panel
 * subscribes to PropertyChanged and redraws everything from the options, keeping no copy of its
 * own.
 */
#include "ui/debug/DebugPanel.h"

#include "core/Service.h"
#include "core/time/DebugPanelOptions.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

// The value is stored before the announcement, because listeners such as ShowValues read it back
// from the options. The name is plain text, so renaming a member means changing it here too.
template <class Value>
void Change(Value DebugPanelOptions::*option, std::string_view name, Value value) {
    DebugPanelOptions& options = DebugPanelOptions::Current();
    options.*option = value;
    options.OnPropertyChanged(name);
}

}  // namespace

void DebugPanel::OnCreate() {
    Service<DebugPanel>::Register(this);
    // Filled in before the sliders are subscribed to, so setting their first values writes nothing
    // back to the options.
    ShowValues();
    DebugPanelOptions::Current().PropertyChanged.Subscribe(this, &DebugPanel::ShowValues);
    _propertySlider->OnValueChanged.Subscribe(
        this, [](float value) { Change(&DebugPanelOptions::MyProperty, "MyProperty", value); });
    _rangePropertySlider->OnValueChanged.Subscribe(
        this, [](float value) { Change(&DebugPanelOptions::MyRangeProperty, "MyRangeProperty", value); });
}

void DebugPanel::OnDestroy() {
    Service<DebugPanel>::Unregister(this, true);
}

void DebugPanel::AddDays(int days) {
    // With 2 days set, adding -5 stores 0 and not -3.
    Change(&DebugPanelOptions::Days, "Days", std::max(0, DebugPanelOptions::Current().Days + days));
}

void DebugPanel::AddHours(int hours) {
    Change(&DebugPanelOptions::Hours, "Hours", std::max(0, DebugPanelOptions::Current().Hours + hours));
}

void DebugPanel::OnResetProgressPressed() {
    Hide();
    DebugPanelOptions::Current().ResetProgress();
}

void DebugPanel::ShowValues() {
    const DebugPanelOptions& options = DebugPanelOptions::Current();
    _daysText->SetNumber(options.Days);
    _hoursText->SetNumber(options.Hours);
    _propertySlider->SetValue(options.MyProperty);
    _rangePropertySlider->SetValue(options.MyRangeProperty);
}

}  // namespace Halvex
