#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex {

/// A length of time in ticks of 100 ns. The standard durations convert to it: `now + std::chrono::days(1)`.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// How many whole units a span holds, truncated toward zero: `Whole<std::chrono::days>(span)`.
template <class Unit>
int64_t Whole(TimeSpan span) {
    return std::chrono::duration_cast<Unit>(span).count();
}

/// An instant from year 1 to year 9999, in UTC. Arithmetic stops at either end. A new one is the earliest.
class DateTime {
public:
    DateTime() = default;

    static DateTime FromUnix(TimeSpan sinceEpoch);
    /// The operating system's clock. Game code asks the engine's `Clock` instead, which tests can set.
    static DateTime SystemNow();
    /// ISO 8601: a date, optionally a time with up to seven decimals, optionally "Z" or an offset (none means UTC).
    static std::optional<DateTime> Parse(std::string_view text);

    TimeSpan SinceUnixEpoch() const;
    /// Midnight at the start of the same day.
    DateTime Date() const;

    /// "2030-01-31T10:00:00Z", with as many decimals as it needs.
    std::string ToString() const;
    /// The local time at an offset from UTC, with all seven decimals: "2030-01-31T11:00:00.0000000+01:00".
    std::string ToRoundTripString(std::chrono::minutes offset) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan _sinceYearOne{0};
};

}  // namespace Halvex
