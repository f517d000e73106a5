/*
 * Starts the game at chosen distances from the install and reads the session, day and install
 * counters. The tracker works from times kept in Preferences, so the starts within a test build on
 * one another and their order matters.
 */
#include "core/Service.h"
#include "core/analytics/TimeTracker.h"
#include "engine/device/Preferences.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

using namespace std::chrono_literals;

class TimeTrackerTest : public GameTest {
protected:
    /// The tracker is in the first scene, so there is no need to wait for the rest.
    TimeTracker& StartAt(TimeSpan sinceInstall) {
        Quit();
        Options.Now = *DateTime::Parse("2030-01-01T09:00:00Z") + sinceInstall;
        // An ASSERT would not compile here, as it returns nothing from a function that has to
        // return a reference.
        EXPECT_TRUE(RunUntil(Service<TimeTracker>::Exists));
        RunFrames(2);
        return *Service<TimeTracker>::Get();
    }
};

TEST_F(TimeTrackerTest, SessionsGoByHalfHoursAndDaysByTwentyFourHourWindows) {
    struct Start {
        TimeSpan At;
        int Sessions;
        int Days;
    };
    // 10 minutes is within half an hour of the previous start, 50 minutes is 40 after it and opens
    // session 2. The start at 25h adds a day, 47h is still inside that day's window, and 99h comes
    // too late and drops the days to 0.
    for (const Start& start : {Start{0h, 1, 0}, {10min, 1, 0}, {50min, 2, 0}, {25h, 3, 1}, {47h, 4, 1}, {99h, 5, 0}}) {
        const TimeTracker& tracker = StartAt(start.At);
        EXPECT_EQ(tracker.GetSessionCount(), start.Sessions);
        EXPECT_EQ(tracker.GetConsecutiveDaysPlayed(), start.Days);
        EXPECT_EQ(tracker.GetSecondsSinceInstall(), Whole<std::chrono::seconds>(start.At));
    }
}

TEST_F(TimeTrackerTest, AStoredTimeThatDoesNotParseCountsAsMissing) {
    for (const char* key : {"Halvex-FirstAppLoadTime", "Halvex-LastAppLoadTime", "Halvex-LastDayAppLoadTime"})
        SetPreference(key, "yesterday");
    // With no usable last start to measure from, the session count stays at 3 and does not go up.
    SetPreference("Halvex-SessionCount", 3);
    const TimeTracker& tracker = StartAt(0h);
    EXPECT_EQ(tracker.GetSecondsSinceInstall(), 0);
    EXPECT_EQ(tracker.GetSessionCount(), 3);
    EXPECT_TRUE(DateTime::Parse(Preferences::Get().GetString("Halvex-FirstAppLoadTime")));
}

}  // namespace
}  // namespace Halvex
