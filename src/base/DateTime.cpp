/*
 * Keeps instants as ticks since the start of year 1 and goes through the Unix epoch for the
 * calendar work of the date library. Sums go through `operator+`, which clamps them to years 1 to
 * 9999. Parsing reads field by field with a `Scanner` and checks once, at the end, whether all of
 * it was sound.
 */
#include "base/DateTime.h"

#include <algorithm>

#include <date/date.h>
#include <fmt/format.h>

namespace Halvex {
namespace {

using namespace std::chrono_literals;

constexpr date::sys_days YearOne = date::year(1) / 1 / 1;
// Year 1 lies before 1970, so its time since the epoch is negative; the sign is turned to give the
// distance between them.
constexpr TimeSpan UnixEpoch = -YearOne.time_since_epoch();
constexpr TimeSpan Latest = date::sys_days(date::year(10000) / 1 / 1) - YearOne - TimeSpan(1);

/// Reads a text from the front and remembers whether everything asked for was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool ReadAllOfIt() const { return _sound && _rest.empty(); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    // For an optional mark: its absence is no fault, whereas `Expect` makes it one.
    bool Accept(char mark) {
        if (!_rest.starts_with(mark)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    Scanner& Expect(char mark) {
        _sound &= Accept(mark);
        return *this;
    }

    // Needs exactly `digits` digits, so "7" fails where two are expected. After a failure it still
    // returns what it read, which means nothing until `ReadAllOfIt` has been asked.
    int Number(int digits, int largest) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest.front() - '0');
        _sound &= digits == 0 && value <= largest;
        return value;
    }

private:
    std::string_view _rest;
    bool _sound = true;
};

TimeSpan ScanHoursAndMinutes(Scanner& scanner) {
    const std::chrono::hours hours(scanner.Number(2, 23));
    return hours + std::chrono::minutes(scanner.Expect(':').Number(2, 59));
}

TimeSpan ScanTimeInUtc(Scanner& scanner) {
    TimeSpan time = ScanHoursAndMinutes(scanner);
    time += std::chrono::seconds(scanner.Expect(':').Number(2, 59));
    if (scanner.Accept('.')) {
        // Each decimal is worth a tenth of the one before: ".25" adds 200 ms and 50 ms. The
        // seventh counts single ticks, and from the eighth on the unit is 0.
        for (TimeSpan digit = 100ms; scanner.AtDigit(); digit /= 10) time += digit * scanner.Number(1, 9);
    }
    // The text gives local time, so the offset is taken away: 11:00+01:00 is 10:00 in UTC.
    if (scanner.Accept('+')) return time - ScanHoursAndMinutes(scanner);
    if (scanner.Accept('-')) return time + ScanHoursAndMinutes(scanner);
    scanner.Accept('Z');
    return time;
}

std::string WithSevenDecimals(DateTime time) {
    // Rounds down rather than toward zero, so that a time before 1970 still falls after its own
    // midnight and the clock fields are not negative.
    const auto days = date::floor<date::days>(time.SinceUnixEpoch());
    const date::year_month_day day{date::sys_days(days)};
    const date::hh_mm_ss<TimeSpan> clock(time.SinceUnixEpoch() - days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

}  // namespace

DateTime DateTime::FromUnix(TimeSpan sinceEpoch) {
    return DateTime() + UnixEpoch + sinceEpoch;
}

DateTime DateTime::SystemNow() {
    return FromUnix(std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 9999);
    const int month = scanner.Expect('-').Number(2, 12);
    const date::year_month_day day = date::year(year) / month / scanner.Expect('-').Number(2, 31);
    const TimeSpan time = scanner.Accept('T') ? ScanTimeInUtc(scanner) : TimeSpan(0);

    // Year 0 would otherwise be clamped into year 1, and `ok` refuses days such as 30 February.
    if (!scanner.ReadAllOfIt() || year == 0 || !day.ok()) return std::nullopt;
    return FromUnix(date::sys_days(day).time_since_epoch() + time);
}

TimeSpan DateTime::SinceUnixEpoch() const {
    return _sinceYearOne - UnixEpoch;
}

DateTime DateTime::Date() const {
    return DateTime() + date::floor<date::days>(_sinceYearOne);
}

std::string DateTime::ToString() const {
    std::string text = WithSevenDecimals(*this);
    // The decimal point stops this from eating zeros of the seconds: ".2500000" becomes ".25", and
    // ".0000000" leaves a lone point to remove.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

std::string DateTime::ToRoundTripString(std::chrono::minutes offset) const {
    // The sign is written separately, so -90 minutes gives "-01:30".
    const auto minutes = std::abs(offset.count());
    return fmt::format("{}{}{:02}:{:02}", WithSevenDecimals(*this + offset), offset < 0min ? '-' : '+', minutes / 60,
                       minutes % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Clamps the span and not the sum, so that even a huge span cannot overflow the addition.
    sum._sinceYearOne = _sinceYearOne + std::clamp(span, -_sinceYearOne, Latest - _sinceYearOne);
    return sum;
}

}  // namespace Halvex
