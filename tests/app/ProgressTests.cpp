/*
 * Plays levels to the end in a separate game process, then starts a new one on the same folder to
 * see which level was stored. Start readies a game, Win plays the recorded route of the current
 * level and moves on to the next, and LevelOnRestart reads the result. Win asserts inside a
 * helper, so its callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include <gmock/gmock.h>

#include "engine/device/PreferencesFile.h"
#include "support/PlaytestProcess.h"
#include "support/PreferencesFixtures.h"
#include "support/Routes.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

/// The games here run in processes of their own, as another program holding the preferences would need.
class ProgressTest : public testing::Test {
protected:
    static void Start(PlaytestProcess& game) {
        game.SetFrameRate(RouteFrameRate);
        game.Launch();
    }

    static void Win(PlaytestProcess& game) {
        // Read before the route is played, as the level goes up on the way.
        const int level = game.State().Level;
        PlayRoute(game, RouteThrough(level));
        ASSERT_TRUE(game.State().Won) << "level " << level;
        game.Tap("Continue");
        ASSERT_TRUE(game.RunUntil([&] { return game.State().Level == level + 1; }));
    }

    /// What the game logged since the last look, which the game's end would otherwise search for exceptions.
    static std::string LogOf(PlaytestProcess& game) {
        const std::string log = game.Do("log").Compact();
        EXPECT_EQ(log.find("\"level\":\"exception\""), std::string::npos) << log;
        return log;
    }

    // The new process has nothing but the folder to go by, so this is the level on disk.
    static int LevelOnRestart(const std::filesystem::path& folder) {
        PlaytestProcess game(folder);
        Start(game);
        return game.State().Level;
    }

    TemporaryFolder Folder;
};

TEST_F(ProgressTest, LevelsWonWhileAnotherProgramLocksTheFileAreKeptOnceItLetsGo) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "a quit" : "a pause and a kill");
        const TemporaryFolder folder;
        {
            PlaytestProcess game(folder.Path());
            game.SetPreference("level", 2);
            Start(game);
            // Taken after the start, so the game loads level 2 undisturbed and only its later
            // storing fails.
            PreferencesLock lock(folder.Path() / PreferencesFile::Name);
            for (int won = 0; won < 2; ++won) ASSERT_NO_FATAL_FAILURE(Win(game));
            // Two wins from level 2 lead to 4, so far only in the game's memory.
            ASSERT_EQ(game.State().Level, 4);
            EXPECT_THAT(LogOf(game), testing::HasSubstr("Could not store"));
            lock.Release();

            // Game time has to pass after the release and before either ending.
            game.RunSeconds(50);
            if (!quits) {
                game.Do("pause");
                // A kill leaves no time to store on the way out. In the other round the game ends
                // with this scope.
                game.Kill();
            }
        }
        EXPECT_EQ(LevelOnRestart(folder.Path()), 4);
    }
}

TEST_F(ProgressTest, ProgressIsKeptInAFolderOfFourThousandCharacters) {
    const std::filesystem::path folder = FolderOfLength(Folder.Path(), 4000);
    {
        PlaytestProcess game(folder);
        Start(game);
        ASSERT_NO_FATAL_FAILURE(Win(game));
        EXPECT_EQ(game.State().Level, 2);
        EXPECT_EQ(LogOf(game).find("preferences"), std::string::npos) << "The preferences logged a fault";
    }
    EXPECT_EQ(LevelOnRestart(folder), 2);
}

}  // namespace
}  // namespace Halvex
