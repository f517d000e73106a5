/*
 * Checks the game's clock and the texts made from times and spans. Options.Now sets the time at
 * which a launch begins, and TimeService runs on from there until a debug skip stops it. The text
 * tests are tables of spans and expected words, chosen around the points where the unit or the
 * rounding changes.
 */
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "core/time/DateTimeUtils.h"
#include "core/time/DebugPanelOptions.h"
#include "core/time/TimeService.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

using namespace std::chrono;

class TimeTest : public GameTest {
protected:
    // Start has its value by now, since members are initialized before the constructor's body
    // runs.
    TimeTest() { Options.Now = Start; }

    const DateTime Start = *DateTime::Parse("2030-01-31T10:00:00Z");
};

TEST_F(TimeTest, ASkipStopsTheClockForTheRestOfTheProcess) {
    Launch();
    const DateTime before = TimeService::TimeNow();
    RunSeconds(1);
    EXPECT_EQ(round<milliseconds>(TimeService::TimeNow() - before), 1s);

    DebugPanelOptions::Current().Days = 1;
    DebugPanelOptions::Current().SkipDays();
    const DateTime skipped = TimeService::TimeNow();
    // The second that ran before the skip is not in the sum: the result is 86400 seconds after
    // Start, not 86401.
    EXPECT_EQ(Whole<seconds>(skipped - Start), 24 * 3600);

    Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);
    Launch();
    // Exact equality holds because the clock stands still after a skip, also through a restart
    // within the same process.
    EXPECT_EQ(TimeService::TimeNow(), skipped);

    // A relaunch counts as a new process, so the clock follows Options.Now again, while the
    // install time comes back from storage.
    Options.Now = Start + days(3);
    Relaunch();
    EXPECT_EQ(Service<TimeService>::Get()->FirstInstallDateTime(), Start);
    EXPECT_EQ(Service<TimeService>::Get()->DaysSinceInstall(), 3);
}

TEST_F(TimeTest, PastDatesReadAsTheirDistance) {
    TheGame();
    // Hours are cut down, so 179 minutes are 2 hours, but weeks and years are rounded up: 8 days
    // make 2 weeks and 400 days 2 years. A time 5 seconds ahead still reads as now, and one 25
    // hours ahead has no text.
    const std::pair<TimeSpan, std::optional<std::string>> cases[] = {
        {-25h, std::nullopt},      {-5s, "Just now"},     {59s, "Just now"},       {90s, "1 minute ago"},
        {59min, "59 minutes ago"}, {1h, "1 hour ago"},    {179min, "2 hours ago"}, {47h, "Yesterday"},
        {days(6), "6 days ago"},   {days(7), "1 wk ago"}, {days(8), "2 wk ago"},   {days(400), "2 years ago"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(DateTimeUtils::GetPrettyDateLocalized(Start - ago), text);
}

TEST(DateTimeUtils, ASpanReadsInItsLargestUnits) {
    // A unit takes over only above its exact boundary: one minute still reads as 60 seconds and
    // one hour as 60 minutes. Two units appear when there is a rest, as in 50 = 2 * 24 + 2 hours.
    const std::pair<TimeSpan, std::string> cases[] = {{250ms, "0.25 seconds"},
                                                      {1min, "60 seconds"},
                                                      {1h, "60 minutes"},
                                                      {150min, "2 hours and 30 minutes"},
                                                      {50h, "2 days and 2 hours"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(span), text);
}

}  // namespace
}  // namespace Halvex
