/*
 * Kills the game's process at random moments and starts it again on the same folder, to see that
 * no stored level is lost. The kills go through the moments in turn, and Start compares the level
 * it finds with the one expected. After a tap on Continue that was cut short, either of two levels
 * will do.
 */
#include <thread>

#include <gmock/gmock.h>

#include "endurance/Trial.h"
#include "fuzz/damage/Dice.h"
#include "support/PlaytestProcess.h"
#include "support/Routes.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

/// The length counts kills.
class KillTest : public testing::Test {
protected:
    // Count must stay last, as it serves as the number of moments: kill 5 gives 5 % 4 = 1,
    // InStartUp.
    enum class Moment { AroundContinue, InStartUp, AfterContinue, InARun, Count };

    void PlayAndKill(Moment moment) {
        PlaytestProcess game(Folder.Path());
        // Nothing is checked here, and a doubt left by an earlier tap remains until the next
        // Start.
        if (moment == Moment::InStartUp) return KillWithin(game, 1500);

        Start(game);
        if (moment == Moment::InARun) {
            game.Tap("Play");
            return KillWithin(game, 500);
        }

        PlayRoute(game, RouteThrough(Stored));
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Continue"); }));
        game.RunSeconds(1);
        const Vec2 button = game.Find("Continue")->Center();
        const std::string tap = fmt::format("tap {} {}", button.x, button.y);
        // Do returns after the tap was carried out, so the new level must be stored. Begin does
        // not wait, so the kill may come before or after the saving.
        if (moment == Moment::AfterContinue) {
            game.Do(tap);
            ++Stored;
        } else {
            game.Begin(tap);
            MayHaveAdvanced = true;
        }
        KillWithin(game, Fate.Pick(std::array{2, 10, 100}));
    }

    void Start(PlaytestProcess& game) {
        game.SetFrameRate(RouteFrameRate);
        game.Launch();
        const int level = game.State().Level;
        // With Stored at 3, an open tap allows 3 or 4, otherwise only 3 will do. The level found
        // is the one expected from then on.
        EXPECT_THAT(level, testing::AnyOf(Stored, MayHaveAdvanced ? Stored + 1 : Stored));
        EXPECT_THAT(game.Do("log").Compact(),
                    testing::Not(testing::ContainsRegex("\"exception\"|damaged|preferences")));
        Stored = level;
        MayHaveAdvanced = false;
    }

    void KillWithin(PlaytestProcess& game, int milliseconds) {
        // Begun without waiting, and with so many frames that the game is still running when the
        // kill comes.
        game.Begin("frames 1000000");
        std::this_thread::sleep_for(std::chrono::microseconds(Fate.Between(0, milliseconds * 1000)));
        game.Kill();
    }

    TemporaryFolder Folder;
    Dice Fate{Trial::Seed()};
    int Stored = 1;
    bool MayHaveAdvanced = false;
};

TEST_F(KillTest, TheNextStartWorksAndNoLevelThatContinueStoredIsLost) {
    for (int kill = 0; kill < Trial::Length(static_cast<int>(Moment::Count)) && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        PlayAndKill(static_cast<Moment>(kill % static_cast<int>(Moment::Count)));
    }
    // One more start, since the last kill would otherwise go unchecked.
    PlaytestProcess game(Folder.Path());
    Start(game);
    fmt::print("Reached level {}\n", Stored);
}

}  // namespace
}  // namespace Halvex
