#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "content/Game.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/Tester.h"

namespace Halvex {

class Playtest;

/// The whole game in this process, on a fresh data folder, so that a test can also reach its services. The game opens
/// with the first command: set `Options` before that.
///
///     SetPreference("level", 3);
///     Launch();
///     Tap("Play");
///     ASSERT_TRUE(RunUntil([&] { return State().Won; }));
class GameTest : public testing::Test, public Tester {
protected:
    GameTest();
    ~GameTest() override;

    Json Ask(std::string_view command) override;

    /// Opens the game, if it is not open, without running a frame.
    Game& TheGame();
    void Quit();
    /// Quits, and launches again on the same data folder with the current `Options`.
    void Relaunch();
    /// Builds this title data into the game in place of its own, until it quits. Start-up builds the tabs from it, as
    /// the backend's comes too late for them. Before `Launch`.
    void BuildInTitleData(HalvexTitleData titleData);
    /// The debug panel's entry code, whose digest the game's settings hold. In `Options.DebugCode`, it lets three taps
    /// on the version open the panel.
    static std::string DebugCode();

    LogCapture Logged;
    TemporaryFolder DataFolder;
    GameOptions Options;

private:
    Playtest& Opened();

    std::unique_ptr<Playtest> _playtest;
};

}  // namespace Halvex
