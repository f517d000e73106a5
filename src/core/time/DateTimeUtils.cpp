/*
 * Turns dates and time spans into short text for display, the first translated and the second in
 * plain English. The checks run from the smallest unit up, so each relies on the earlier ones
 * having failed.
 */
#include "core/time/DateTimeUtils.h"

#include "base/Text.h"
#include "core/time/TimeService.h"
#include "engine/localization/Localization.h"

namespace Halvex::DateTimeUtils {

using namespace std::chrono;

std::optional<std::string> GetPrettyDateLocalized(DateTime date) {
    const TimeSpan span = TimeService::TimeNow() - date;
    const int64_t wholeDays = Whole<days>(span);

    if (wholeDays < 0) return std::nullopt;
    if (span < 1min) return Translate("just-now");
    if (span < 2min) return Translate("one-minute-ago");
    if (span < 1h) return Fill(Translate("minutes-ago"), Whole<minutes>(span));
    if (span < 2h) return Translate("one-hour-ago");
    if (wholeDays == 0) return Fill(Translate("hours-ago"), Whole<hours>(span));
    // Counts full 24-hour periods, not calendar days: 30 hours ago is yesterday, 20 hours ago is
    // not.
    if (wholeDays == 1) return Translate("yesterday");
    if (wholeDays < 7) return Fill(Translate("days-ago"), wholeDays);
    // Rounds up: 7 days give 13 / 7 = 1 week, 8 days give 14 / 7 = 2.
    if (wholeDays < 366) return Fill(Translate("weeks-ago"), (wholeDays + 6) / 7);
    return Fill(Translate("years-ago"), (wholeDays + 364) / 365);
}

std::string GetPrettyTimeSpan(TimeSpan span) {
    if (span <= 1s) return fmt::format("{:.2f} seconds", duration<double>(span).count());
    if (span <= 1min) return fmt::format("{} seconds", Whole<seconds>(span));
    // The largest unit does not wrap, or exactly an hour would read as 0 minutes.
    if (span <= 1h) return fmt::format("{} minutes", Whole<minutes>(span));
    // 90 minutes read as "1 hours and 30 minutes", and exactly 24 hours as "24 hours and 0
    // minutes".
    if (span <= 24h) return fmt::format("{} hours and {} minutes", Whole<hours>(span), Whole<minutes>(span) % 60);
    return fmt::format("{} days and {} hours", Whole<days>(span), Whole<hours>(span) % 24);
}

}  // namespace Halvex::DateTimeUtils
