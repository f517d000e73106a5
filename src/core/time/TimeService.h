#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// The clock that every rule of the game reads: the device's, in UTC, until a tester skips forward. From then on, and
/// for the rest of the process, it is a debug time that stands still between skips.
class TimeService : public Component {
public:
    static DateTime TimeNow();
    static DateTime UnixTimeToDateTime(int seconds);
    /// The form in which settings records hold a time. It stops at the ends of their range, in 1901 and 2038.
    static int DateTimeToUnixTime(DateTime time);

    /// Raised after every skip.
    static Event<>& UsingTimeServiceDebugTime();

    void SkipForwardDay(int days);
    void SkipForwardHour(int hours);

    DateTime FirstInstallDateTime() const { return _firstInstallDateTime; }
    int DaysSinceInstall() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    DateTime _firstInstallDateTime;
};

}  // namespace Halvex
