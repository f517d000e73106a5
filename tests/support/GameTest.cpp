#include "support/GameTest.h"

#include "base/Files.h"
#include "playtest/driver/Commands.h"
#include "playtest/driver/Playtest.h"
#include "ui/debug/DebugPanelAccess.h"

namespace Halvex {

GameTest::GameTest() {
    Options.DataFolder = DataFolder.Path();
}

GameTest::~GameTest() = default;

Json GameTest::Ask(std::string_view command) {
    return RunCommand(Opened(), command);
}

Game& GameTest::TheGame() {
    return Opened().TheGame();
}

void GameTest::Quit() {
    _playtest.reset();
}

void GameTest::Relaunch() {
    Quit();
    Launch();
}

std::string GameTest::DebugCode() {
    return LoadDataFile<DebugPanelSettings>(AssetPath("debug-panel.json")).EntryCode;
}

Playtest& GameTest::Opened() {
    if (!_playtest) _playtest = std::make_unique<Playtest>(Options);
    return *_playtest;
}

}  // namespace Halvex
