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

// The one copy of the debug panel's entry code; the game ships only its digest, in assets/debug-panel.json. A new code
// needs a new salt and digest there, and SettingsJourney.TheDebugPanelOpensOnlyForItsEntryCode shows that the two
// agree.
constexpr std::string_view EntryCode = "nutmeg heron paddle lantern goblet tandem";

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

std::string GameTest::DebugCode() {
    return std::string(EntryCode);
}

Playtest& GameTest::Opened() {
    if (!_playtest) _playtest = std::make_unique<Playtest>(Options);
    return *_playtest;
}

}  // namespace Halvex
