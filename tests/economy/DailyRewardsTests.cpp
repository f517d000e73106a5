/*
 * Tests the daily rewards from the streak and its calendar window to the popup, the claim and the
 * change from one event to the next. The offline fixture prepares the player's record and the last
 * unlock in Preferences, relaunches, and raises the connection signal itself to make the service
 * check its window. The online fixture goes through a real connection, because claims are paid
 * only there. Dates are counted from Start, and what a launch stores is there for the next one.
 */
#include "core/Service.h"
#include "core/time/TimeService.h"
#include "economy/daily/DailyRewardsService.h"
#include "engine/device/Preferences.h"
#include "engine/tween/Tween.h"
#include "gameplay/run/GameController.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

using namespace std::chrono;
using testing::Contains;

constexpr char Popup[] = "DailyRewardsViewModel";
const DateTime Start = *DateTime::Parse("2030-01-31T10:00:00Z");

DailyRewardsService& DailyRewards() {
    return *Service<DailyRewardsService>::Get();
}

void SkipHours(int count) {
    Service<TimeService>::Get()->SkipForwardHour(count);
}

std::vector<PlayerDataDailyRewardEvent>& StoredEvents() {
    return LocalPlayer().ClientReadOnlyPlayerData().Data().DailyRewardEvents;
}

/// A value for the preference "readOnlyData": the first event, cut to some days of which the first few are claimed.
std::string RecordWithEvent(size_t dayCount, size_t claimed) {
    // The claimed days are indexed after the cut, so claimed must not be larger than dayCount.
    PlayerDataDailyRewardEvent event(HalvexTitleData::LoadBuiltIn().DailyRewardEvents.front(), Start);
    event.Days.resize(dayCount);
    for (size_t day = 0; day < claimed; ++day) event.Days[day].Claimed = true;
    return ToJson(ReadOnlyPlayerData{.DailyRewardEvents = {event}}).Compact();
}

class DailyRewardsTest : public GameTest {
protected:
    DailyRewardsTest() { Options.Now = Start; }

    /// What a connection does to the service, without one.
    void RestoreWindow(DateTime lastUnlock, int streak) {
        // Both values have to be stored before the relaunch, since the new service reads them from
        // Preferences.
        SetPreference("lastunlocktime", TimeService::DateTimeToUnixTime(lastUnlock));
        SetPreference("consecutivedays", streak);
        Relaunch();
        // The game stays offline. Only the signal is raised, which is enough to have the window
        // checked but not to claim anything.
        Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Raise(NetworkService::ConnectionType::Connected);
    }
};

TEST_F(DailyRewardsTest, OnlyAReturnOnTheNextCalendarDayAddsToTheStreak) {
    SetPreference("readOnlyData", RecordWithEvent(10, 0));
    // Calendar days count, not hours. From 10:00 on the 31st, 14 hours and a minute reach the next
    // day and add one, and nearly 38 hours are still that same day. Two minutes later a whole day
    // has been missed and the streak falls to 0.
    const std::pair<const char*, int> returns[] = {{"2030-01-31T23:59:00Z", 3},
                                                   {"2030-02-01T00:01:00Z", 4},
                                                   {"2030-02-01T23:59:00Z", 4},
                                                   {"2030-02-02T00:01:00Z", 0}};
    for (const auto& [time, streak] : returns) {
        Options.Now = *DateTime::Parse(time);
        // Putting back the same unlock time and streak makes the cases independent of one another.
        RestoreWindow(Start, 3);
        EXPECT_EQ(Preferences::Get().GetInt("consecutivedays"), streak) << time;
        EXPECT_EQ(DailyRewards().RewardScreenActive(), streak == 4) << time;
    }
    EXPECT_TRUE(Logged.Has("Exceeded reward window by: 1 days"));
}

TEST_F(DailyRewardsTest, TheHomeButtonIsThereAtEveryLaunchOfAnEventAndNeedsAConnection) {
    Launch();
    EXPECT_TRUE(CanTap("DailyRewards"));
    // The second launch shows that the button does not depend on a new unlock. Without a
    // connection a tap brings up a notice in place of the popup.
    Relaunch();
    Tap("DailyRewards");
    EXPECT_TRUE(RunUntil([&] { return Shows("Offline!"); }, 1));
    EXPECT_FALSE(ShowsScreen(Popup));
}

TEST_F(DailyRewardsTest, AnUnlockDuringARunShowsNoPopup) {
    Launch();
    Service<GameController>::Get()->BeginGame();
    SkipHours(24);
    // The streak goes up during the run all the same, only the popup is held back.
    RunFrames(5);
    EXPECT_EQ(DailyRewards().DayStreak(), 1);
    EXPECT_FALSE(DailyRewards().RewardScreenActive());
}

TEST_F(DailyRewardsTest, TheCountUpStopsAtTheEventsLastDayAndClaimingNeedsAConnection) {
    // The event has 3 days, the first one claimed. A streak of 11 with an unlock the day before
    // goes beyond its end, so the count has to stop at 3, with one tile sound for each day.
    SetPreference("readOnlyData", RecordWithEvent(3, 1));
    RestoreWindow(Start - days(1), 11);
    RunSeconds(6);
    EXPECT_EQ(Find("Streak", Popup)->Text, "3");
    EXPECT_THAT(TakeSounds(), Contains("RewardTile").Times(3));
    // The texts are compared whole, so "Claimed" is not counted as a "Claim".
    EXPECT_THAT(Texts(Popup), testing::AllOf(Contains("Claimed").Times(1), Contains("Claim").Times(2)));
    EXPECT_FALSE(Find("Day4"));
    EXPECT_EQ(DefaultEasePeriod(), 0);

    // Day 1 is already claimed and answers with a sound alone. Day 2 could be claimed but is
    // refused offline, so neither the balance nor the number of open claims changes.
    Tap("Day1");
    EXPECT_THAT(TakeSounds(), Contains("HourGlassWiggle"));
    Tap("Day2");
    EXPECT_TRUE(RunUntil([&] { return Shows("You are offline"); }, 1));
    EXPECT_EQ(State().SoftCurrency, 0);
    EXPECT_THAT(Texts(Popup), Contains("Claim").Times(2));
}

TEST_F(DailyRewardsTest, AnEventEndsWhenClaimedOrAbandonedAndTheNextStartsAtTheNextLaunch) {
    // Both days are claimed, so this launch marks the event as completed. The next event waits for
    // the launch after it.
    SetPreference("readOnlyData", RecordWithEvent(2, 2));
    Launch();
    EXPECT_TRUE(StoredEvents().at(0).Completed);
    Relaunch();
    EXPECT_EQ(DailyRewards().ActiveDailyRewardEvent()->DailyRewardEventID, "daily-marathon");

    Options.Now = Start + days(29);
    // The order matters, as an expired event stays expired: a streak of 2 has to keep the event
    // alive on day 29 before a streak of 0 ends it.
    for (const int streak : {2, 0}) {
        SetPreference("consecutivedays", streak);
        Relaunch();
        EXPECT_EQ(StoredEvents().at(1).Expired, streak == 0);
    }

    Relaunch();
    EXPECT_EQ(DailyRewards().ActiveDailyRewardEvent(), nullptr);
    EXPECT_FALSE(Find("DailyRewards"));
    // With no event left the popup can still be opened. It has no day tiles, but it has to close
    // and release the screen again.
    DailyRewards().ShowDailyRewards();
    RunSeconds(3);
    EXPECT_FALSE(Find("Day1"));
    Tap("Close", Popup);
    EXPECT_FALSE(DailyRewards().RewardScreenActive());
}

class OnlineDailyRewardsTest : public OnlineTest {
protected:
    // The absence is counted from Start and not from the last return, so 0, 1 and 2 are three days
    // in a row.
    void ReturnAfter(days absence) {
        Options.Now = Start + absence;
        Relaunch();
        ASSERT_TRUE(Await([&] { return State().Online; }));
    }
};

TEST_F(OnlineDailyRewardsTest, ADayIsClaimedOnceAlsoAfterTheBackendsRecordCameIn) {
    ReturnAfter(days(0));
    ReturnAfter(days(1));
    ASSERT_TRUE(RunUntil([&] { return Shows("Claim"); }));
    Tap("Day1");
    // The second tap must pay nothing: the balance is 50 after both.
    Tap("Day1");
    EXPECT_EQ(State().SoftCurrency, 50);
    EXPECT_TRUE(LocalPlayer().ClientPlayerData().Data().TutorialProgress.contains("DailyRewardsTutorial"));

    ReturnAfter(days(2));
    // The number counts up on screen, so the test waits for its final value before it taps.
    ASSERT_TRUE(RunUntil([&] { return Find("Streak") && Find("Streak")->Text == "2"; }));
    const int before = State().SoftCurrency;
    // Day 1 was paid the day before, so the 75 come from day 2 alone.
    Tap("Day1");
    Tap("Day2");
    EXPECT_EQ(State().SoftCurrency - before, 75);

    Tap("Close", Popup);
    // Pausing and resuming connects again and brings in the backend's record, which must not undo
    // the claim just made.
    Do("pause");
    Do("resume");
    ASSERT_TRUE(Await([&] { return State().Online; }));
    EXPECT_TRUE(StoredEvents().at(0).Days.at(1).Claimed);
    Tap("DailyRewards");
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(Texts(Popup), "Claimed") == 2; }));
}

}  // namespace
}  // namespace Halvex
