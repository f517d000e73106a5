/*
 * Plays the reward screens from the home screen: smashing piñatas, taking or declining an upgrade,
 * and keeping a daily streak. Stored inventory, debug code and clock are set before the launch
 * that reads them. Balances are read from the counters on the screen, which climb after a claim,
 * so they are awaited and not read at once.
 */
#include "support/GameTest.h"
#include "support/StoredInventory.h"

namespace Halvex {
namespace {

using testing::Contains;

class RewardJourney : public GameTest {
protected:
    void SmashAndClaim() {
        Tap("Stage", "PinataViewModel");
        // One tap before the loop and eleven in it make twelve. Before each of the eleven, neither
        // Claim nor Close may be open, so the reward cannot be taken early.
        for (int blow = 2; blow <= 12; ++blow) {
            EXPECT_FALSE(CanTap("Claim") || CanTap("Close"));
            RunFrames(10);
            Tap("Stage");
        }
        // Exact counts, which hold for a second piñata in the same test only because taking the
        // sounds starts the tally afresh.
        EXPECT_THAT(TakeSounds(),
                    testing::AllOf(Contains("PinataHitVariation").Times(10), Contains("PinataExplode").Times(1)));
        Tap("Claim");
    }

    /// The panel keeps the number of days to skip while the game runs: `moreDays` adds to it.
    void SkipDaysInTheDebugPanel(int moreDays) {
        Tap("SettingsTab");
        for (int tap = 0; tap < 3; ++tap) Tap("Version");
        for (int day = 0; day < moreDays; ++day) Tap("MoreDays");
        Tap("SkipDays");
        Tap("Close", "DebugPanel");
    }

    // A screen without the streak counts as not there yet, so this can be asked before the rewards
    // appear.
    [[nodiscard]] bool StreakShows(const std::string& streak) {
        return RunUntil([&] { return Find("Streak").value_or(UiItem()).Text == streak; });
    }

    [[nodiscard]] bool CountersReach(const std::string& soft, const std::string& hard) {
        return RunUntil([&] { return Find("SCBalance")->Text == soft && Find("HCBalance")->Text == hard; }, 4);
    }
};

TEST_F(RewardJourney, SmashAPinataAndSeeItsCoinsFly) {
    SetPreference("inventory", StoredInventory({{"pinata-tier4", 2}}));
    Launch();
    EXPECT_TRUE(Shows("x2"));

    Tap("pinata-tier4");
    SmashAndClaim();
    EXPECT_THAT(TakeHaptics(), Contains("MediumImpact").Times(10));
    // The claim has been made but the counter has not moved yet: it climbs as the coins land.
    EXPECT_EQ(Find("SCBalance")->Text, "0");
    EXPECT_TRUE(CountersReach("1000", "15"));
    Tap("Close");
    EXPECT_TRUE(Shows("x1"));

    Tap("pinata-tier4");
    SmashAndClaim();
    Tap("Close");
    // The second piñata pays the same again, 1000 and 15 on top of the first.
    EXPECT_TRUE(CountersReach("2000", "30"));
    EXPECT_FALSE(Find("pinata-tier4"));
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(RewardJourney, DeclineOneUpgradeAndTakeTheNextThroughToItsSmashScreen) {
    SetPreference("inventory", StoredInventory({{"pinata-tier1", 2}}));
    Launch();
    Tap("pinata-tier1");
    EXPECT_EQ(CountOf("pinata-tier1"), 2);
    Tap("Decline");
    SmashAndClaim();
    EXPECT_TRUE(CountersReach("50", "0"));
    Tap("Close");

    Tap("pinata-tier1");
    Tap("Upgrade");
    RunSeconds(6);
    // While the upgrade plays, the home screen's buttons are out of reach and the smash screen is
    // not up yet.
    EXPECT_FALSE(CanTap("Play") || CanTap("SettingsTab") || ShowsScreen("PinataViewModel"));
    EXPECT_THAT(TakeSounds(), Contains("RayVFX").Times(30));
    SmashAndClaim();
    // The declined piñata paid 50 and 0, so the upgraded one adds 150 and 2.
    EXPECT_TRUE(CountersReach("200", "2"));
    Tap("Close");
    EXPECT_TRUE(OwnedContainers().GetAll().empty());
    Tap("Play");
    EXPECT_TRUE(State().InProgress);
}

TEST_F(RewardJourney, SkipADayInTheDebugPanelAndSeeTheStreakCountUp) {
    Options.DebugCode = DebugCode();
    Launch();
    for (const std::string streak : {"1", "2"}) {
        // The first round raises the panel's number to 1; the second adds nothing and skips by
        // that same 1 again.
        SkipDaysInTheDebugPanel(streak == "1" ? 1 : 0);
        EXPECT_TRUE(StreakShows(streak));
        Tap("Close", "DailyRewardsViewModel");
    }
}

// The relaunch at 13:00 falls on the day already begun at 10:00 and must not spoil the streak. One
// skipped day then leads from 31 January to 1 February, 27 hours after the first launch.
TEST_F(RewardJourney, ComeBackLaterTheSameDayAndTheNextDayStillAddsToTheStreak) {
    const DateTime morning = *DateTime::Parse("2030-01-31T10:00:00Z");
    Options.DebugCode = DebugCode();
    Options.Now = morning;
    Launch();
    Options.Now = morning + std::chrono::hours(3);
    Relaunch();
    // Drops what the two launches logged, so that the last check covers just the skipped day.
    Logged.Clear();

    SkipDaysInTheDebugPanel(1);
    EXPECT_TRUE(StreakShows("1"));
    EXPECT_FALSE(Logged.Has("Exceeded reward window"));
}

}  // namespace
}  // namespace Halvex
