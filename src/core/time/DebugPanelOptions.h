#pragma once

#include <string_view>

#include "base/Event.h"

namespace Halvex {

/// What the debug panel shows and does. It outlives a restart.
class DebugPanelOptions {
public:
    static DebugPanelOptions& Current();

    /// The amounts of the two skips.
    int Days = 0;
    int Hours = 0;
    /// Sample numbers, without effect.
    float MyProperty = 0.5f;
    float MyRangeProperty = 0;

    Event<const DebugPanelOptions&, std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view name) const { PropertyChanged.Raise(*this, name); }

    void ResetProgress() const;
    void SkipDays() const;
    void SkipHours() const;
};

}  // namespace Halvex
