#include "core/time/DebugPanelOptions.h"

#include "core/Service.h"
#include "core/time/TimeService.h"
#include "engine/ProcessState.h"
#include "engine/device/Preferences.h"

namespace Halvex {

DebugPanelOptions& DebugPanelOptions::Current() {
    return ProcessWide<DebugPanelOptions>();
}

void DebugPanelOptions::ResetProgress() const {
    Log::Info("Restting progress");
    Preferences::Get().DeleteAll();
}

void DebugPanelOptions::SkipDays() const {
    Log::Info("Skipping time by one day");
    Service<TimeService>::Get()->SkipForwardDay(Days);
}

void DebugPanelOptions::SkipHours() const {
    Log::Info("Skipping time by one hour");
    Service<TimeService>::Get()->SkipForwardHour(Hours);
}

}  // namespace Halvex
