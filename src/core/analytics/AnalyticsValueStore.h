#pragma once

#include <string>

#include "engine/device/Preferences.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Counters for the analytics, kept in the preferences. A missing one is 0.
class AnalyticsValueStore : public Component {
public:
    int GetValue(const std::string& name) const { return Preferences::Get().GetInt(KeyPrefix + name); }
    void SetValue(const std::string& name, int value) { Preferences::Get().SetInt(KeyPrefix + name, value); }
    void IncrementValue(const std::string& name) { SetValue(name, GetValue(name) + 1); }

private:
    static constexpr char KeyPrefix[] = "vs-";
};

}  // namespace Halvex
