#include "support/GameTest.h"

#include "content/config/Configuration.h"
#include "engine/ProcessState.h"
#include "playtest/driver/Commands.h"
#include "playtest/driver/Playtest.h"

namespace Halvex {
namespace {

struct BuiltInTitleData {
    HalvexTitleData Document;
};

}  // namespace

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

void GameTest::BuildInTitleData(HalvexTitleData titleData) {
    TheGame();
    ProcessWide<BuiltInTitleData>().Document = std::move(titleData);
    ConfigFinder::Package([] { return LoadConfiguration(ProcessWide<BuiltInTitleData>().Document); });
}

Playtest& GameTest::Opened() {
    if (!_playtest) _playtest = std::make_unique<Playtest>(Options);
    return *_playtest;
}

}  // namespace Halvex
