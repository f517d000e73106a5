/*
 * Counts play time, sessions and days in a row, and keeps them in the preferences. `StartSession`
 * runs on coming to the foreground, or from `OnStart` if no session has begun by then; it fixes
 * `_now`, which the session and day counts compare with stored times. Play time grows in memory
 * with each update and is stored when it is read.
 */
#include "core/analytics/TimeTracker.h"

#include <algorithm>
#include <climits>

#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/device/Preferences.h"

namespace Halvex {
namespace {

constexpr char TotalSecondsPlayedKey[] = "Halvex-TotalSecondsPlayed";
constexpr char FirstAppLoadTimeKey[] = "Halvex-FirstAppLoadTime";
constexpr char LastAppLoadTimeKey[] = "Halvex-LastAppLoadTime";
constexpr char LastDayAppLoadTimeKey[] = "Halvex-LastDayAppLoadTime";
constexpr char ConsecutiveDaysKey[] = "Halvex-ConsecutiveDays";
constexpr char SessionCountKey[] = "Halvex-SessionCount";

constexpr std::chrono::minutes SessionGap(30);

std::string LocalText(DateTime time) {
    return time.ToRoundTripString(Clock::LocalOffset());
}

void StoreTime(std::string_view key, DateTime time) {
    Preferences::Get().SetString(key, LocalText(time));
}

// A time that is missing, or does not parse, begins now.
DateTime StoredTimeOr(std::string_view key, DateTime now) {
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::Get().GetString(key));
    if (!stored) StoreTime(key, now);
    return stored.value_or(now);
}

int DaysBetween(DateTime a, DateTime b) {
    // Spans of 24 hours, not calendar dates, and without a sign: a clock set back by two days
    // gives 2.
    return static_cast<int>(std::abs(Whole<std::chrono::days>(a - b)));
}

int WholeSeconds(double seconds) {
    // Clamped first, as casting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

}  // namespace

void TimeTracker::Init() {
    _totalSecondsPlayed = Preferences::Get().GetInt(TotalSecondsPlayedKey);
}

int TimeTracker::GetSecondsSinceInstall() const {
    return WholeSeconds(std::chrono::duration<double>(Clock::UtcNow() - _firstAppLoadTime).count());
}

int TimeTracker::GetTotalSecondsPlayed() const {
    const int seconds = WholeSeconds(_totalSecondsPlayed);
    Preferences::Get().SetInt(TotalSecondsPlayedKey, seconds);
    return seconds;
}

int TimeTracker::GetDaysSinceInstall() const {
    return DaysBetween(_now, _firstAppLoadTime);
}

void TimeTracker::OnCreate() {
    Service<TimeTracker>::Register(this);
}

void TimeTracker::OnStart() {
    Log::Info("Time set to {}", LocalText(Clock::UtcNow()));
    Init();
    if (!_sessionStarted) StartSession();
}

void TimeTracker::OnUpdate() {
    _totalSecondsPlayed += Clock::DeltaTime();
}

void TimeTracker::OnDestroy() {
    Service<TimeTracker>::Unregister(this, true);
}

void TimeTracker::SetInForeground(bool inForeground) {
    if (inForeground) {
        StartSession();
    } else if (_sessionStarted) {
        StoreTime(LastAppLoadTimeKey, _now);
    }
}

void TimeTracker::StartSession() {
    _sessionStarted = true;
    _now = Clock::UtcNow();
    _firstAppLoadTime = StoredTimeOr(FirstAppLoadTimeKey, _now);
    // Read before the next line overwrites it; otherwise the gap would come out as 0 on every
    // start.
    const DateTime lastAppLoadTime = StoredTimeOr(LastAppLoadTimeKey, _now);
    StoreTime(LastAppLoadTimeKey, _now);
    CountSession(lastAppLoadTime);
    CountDay(StoredTimeOr(LastDayAppLoadTimeKey, _now));
}

void TimeTracker::CountSession(DateTime lastAppLoadTime) {
    _sessionCount = std::max(Preferences::Get().GetInt(SessionCountKey), 0);
    // The first session counts although its stored time is `_now`. After that, a stored 10:00
    // makes 10:20 the same session and 10:30 a new one.
    if (_sessionCount > 0 && _now - lastAppLoadTime < SessionGap) return;
    Preferences::Get().SetInt(SessionCountKey, ++_sessionCount);
    OnNewSession.Raise();
}

void TimeTracker::CountDay(DateTime lastDayAppLoadTime) {
    _consecutiveDays = Preferences::Get().GetInt(ConsecutiveDaysKey);
    const int days = DaysBetween(_now, lastDayAppLoadTime);
    // The stored time stays as it is, so that hours can add up to a day: after Monday 9:00,
    // Tuesday 8:00 changes nothing and Tuesday 10:00 adds 1. Two days or more set the count to 0.
    if (days == 0) return;
    _consecutiveDays = days == 1 ? _consecutiveDays + 1 : 0;
    Preferences::Get().SetInt(ConsecutiveDaysKey, _consecutiveDays);
    StoreTime(LastDayAppLoadTimeKey, _now);
}

}  // namespace Halvex
