#include <pwd.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "support/ChildProcess.h"
#include "support/PlaytestProcess.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Words = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    Words WithDataFolder(Words command) const {
        command.insert(command.begin() + 1, {"--data-dir", DataFolder.Path().string()});
        return command;
    }

    TemporaryFolder DataFolder;
};

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    struct Case {
        Words Command;
        std::string Complaint;
        Words Environment;
    };
    const Case cases[] = {
        {{"halvex", "--size", "540"}, "--size"},
        {{"halvex", "--size", "0x960"}, "--size"},
        {{"halvex", "--seed", "2"}, "--seed"},
        {{"halvex-playtest", "--now", "tomorrow"}, "--now"},
        {{"halvex-playtest", "--server", "file:///"}, "--server"},
        {{"halvex"}, "no display", {"SDL_VIDEODRIVER=x11", "DISPLAY="}},
        {{"halvex"}, "OpenGL ES 3", {"SDL_VIDEODRIVER=dummy"}},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.Complaint);
        ChildProcess program(WithDataFolder(start.Command), ChildProcess::Errors::AmongLines, start.Environment);
        EXPECT_THAT(program.ReadAllLines(), ElementsAre(HasSubstr(start.Complaint)));
        EXPECT_THAT(program.Finish(), testing::AnyOf(1, 2));
    }
}

TEST_F(ProgramTest, TheDataFolderDoesNotDependOnWhereTheGameIsStarted) {
    const std::string home = getpwuid(getuid())->pw_dir;
    ChildProcess help({"halvex-playtest", "--help"}, ChildProcess::Errors::AmongLines, {"HOME=", "XDG_DATA_HOME="});
    EXPECT_THAT(help.ReadAllLines(), testing::Contains(HasSubstr(home + "/.local/share/halvex")));
    EXPECT_EQ(help.Finish(), 0);

    ChildProcess nowhere({"halvex-playtest", "--data-dir", ""}, ChildProcess::Errors::AmongLines);
    nowhere.WriteLine("quit");
    EXPECT_THAT(nowhere.ReadAllLines(), ElementsAre(HasSubstr("--data-dir")));
    EXPECT_EQ(nowhere.Finish(), 2);
}

TEST_F(ProgramTest, ASecondGameOnTheDataFolderSaysThatItIsInUseAndLeavesItToTheFirst) {
    auto first = std::make_unique<PlaytestProcess>(DataFolder.Path());
    first->SetPreference("level", 4);
    for (const Words& second : {Words{"halvex", "--exit-when-loaded"}, Words{"halvex-playtest"}}) {
        SCOPED_TRACE(second.front());
        ChildProcess program(WithDataFolder(second), ChildProcess::Errors::AmongLines,
                             {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"});
        program.WriteLine("set level 9\nquit");
        EXPECT_THAT(program.ReadAllLines(),
                    ElementsAre(HasSubstr(DataFolder.Path().string() + " is in use by another game")));
        EXPECT_EQ(program.Finish(), 1);
    }
    EXPECT_EQ(first->Do("prefs")["prefs"]["level"], Json(4));

    first.reset();
    EXPECT_EQ(PlaytestProcess(DataFolder.Path()).Do("prefs")["prefs"]["level"], Json(4));
}

TEST_F(ProgramTest, TheGameDrawsItsWayThroughStartUpWithoutASoundDevice) {
    ChildProcess game(WithDataFolder({"halvex", "--size", "90x160", "--exit-when-loaded"}),
                      ChildProcess::Errors::AmongLines, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"});
    const Words lines = game.ReadAllLines();
    EXPECT_THAT(lines, testing::Contains(HasSubstr("no sound device")));
    EXPECT_EQ(game.Finish(), 0) << testing::PrintToString(lines);
}

TEST_F(ProgramTest, ThePlaytestAnswersEachLineUntilItIsToldToQuit) {
    ChildProcess playtest(WithDataFolder({"halvex-playtest"}));
    playtest.WriteLine("frames 1\n\n\xFF\nstate\r\nquit\nstate");

    std::vector<bool> accepted;
    for (const std::string& line : playtest.ReadAllLines()) accepted.push_back(Json::Parse(line)["ok"].AsBool());
    EXPECT_THAT(accepted, ElementsAre(true, false, false, true, true));
    EXPECT_EQ(playtest.Finish(), 0);
}

}  // namespace
}  // namespace Halvex
