/*
 * Carries out the debug panel's actions on the one options object of the process, reading the skip
 * amounts from its fields at the moment of each call.
 */
#include "core/time/DebugPanelOptions.h"

#include "core/Service.h"
#include "core/time/TimeService.h"
#include "engine/ProcessState.h"
#include "engine/device/Preferences.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

DebugPanelOptions& DebugPanelOptions::Current() {
    return ProcessWide<DebugPanelOptions>();
}

void DebugPanelOptions::ResetProgress() const {
    Log::Info("Restting progress");
    // The preferences go first, so the restart at level 1 finds them already empty.
    Preferences::Get().DeleteAll();
    Service<GameController>::Get()->SetLevelAndRestart(1);
}

void DebugPanelOptions::SkipDays() const {
    Log::Info("Skipping time by one day");
    // With Days still 0 the clock does not move, but TimeService switches to its debug time all
    // the same.
    Service<TimeService>::Get()->SkipForwardDay(Days);
}

void DebugPanelOptions::SkipHours() const {
    Log::Info("Skipping time by one hour");
    Service<TimeService>::Get()->SkipForwardHour(Hours);
}

}  // namespace Halvex
