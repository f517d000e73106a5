/*
 * Answers what time it is for the game and remembers when it was first started. The debug clock is
 * held process-wide and not in the component, so the static methods work without an instance and a
 * skipped time survives a restart. OnStart has to run before a skip, because it gives the debug
 * time its starting point.
 */
#include "core/time/TimeService.h"

#include <climits>

#include "core/Service.h"
#include "core/settings/DataStore.h"
#include "engine/ProcessState.h"
#include "engine/device/Clock.h"

namespace Halvex {
namespace {

constexpr char FirstInstallRecord[] = "firstinstalldatetime";

struct DebugClock {
    bool _usingDebugTime = false;
    DateTime _debugTime;
    Event<> OnSkipped;

    void Skip(TimeSpan span) {
        // The time is moved before the event is raised, so a listener that calls TimeNow already
        // gets the new time.
        _debugTime = _debugTime + span;
        _usingDebugTime = true;
        OnSkipped.Raise();
    }
};

}  // namespace

DateTime TimeService::TimeNow() {
    const DebugClock& debug = ProcessWide<DebugClock>();
    return debug._usingDebugTime ? debug._debugTime : Clock::UtcNow();
}

DateTime TimeService::UnixTimeToDateTime(int seconds) {
    return DateTime::FromUnix(std::chrono::seconds(seconds));
}

int TimeService::DateTimeToUnixTime(DateTime time) {
    // Clamping happens in 64 bits before the cast, so a date in 2040 becomes INT_MAX instead of
    // wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(Whole<std::chrono::seconds>(time.SinceUnixEpoch()), INT_MIN, INT_MAX));
}

Event<>& TimeService::UsingTimeServiceDebugTime() {
    return ProcessWide<DebugClock>().OnSkipped;
}

void TimeService::SkipForwardDay(int days) {
    ProcessWide<DebugClock>().Skip(std::chrono::days(days));
}

void TimeService::SkipForwardHour(int hours) {
    ProcessWide<DebugClock>().Skip(std::chrono::hours(hours));
}

int TimeService::DaysSinceInstall() const {
    return static_cast<int>(Whole<std::chrono::days>(TimeNow() - _firstInstallDateTime));
}

void TimeService::OnCreate() {
    Service<TimeService>::Register(this);
}

void TimeService::OnStart() {
    const Ref<DataStore> dataStore = Service<DataStore>::Get();
    // A stored -1 counts as no record yet, so the first start writes the current time and later
    // starts read it back.
    if (const int stored = dataStore->GetInt(FirstInstallRecord); stored == -1) {
        _firstInstallDateTime = TimeNow();
        dataStore->SetInt(FirstInstallRecord, DateTimeToUnixTime(_firstInstallDateTime));
    } else {
        _firstInstallDateTime = UnixTimeToDateTime(stored);
    }
    // Once a skip has been made, TimeNow returns the debug time itself, so this leaves it
    // unchanged. Before that, it takes the device's time.
    ProcessWide<DebugClock>()._debugTime = TimeNow();
}

void TimeService::OnDestroy() {
    Service<TimeService>::Unregister(this, true);
}

}  // namespace Halvex
