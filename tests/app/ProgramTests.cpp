/*
 * Starts the built programs as child processes and judges them from outside, by their lines, their
 * exit status and what they leave on disk. Each test has a temporary data folder of its own, which
 * WithDataFolder puts on the command line. Tests about file permissions go through AsPlayer and
 * GiveToPlayer, which hand the program and its files to an unprivileged user when the tests run as
 * root. Most tests read all lines before they ask for the exit status.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "support/ChildProcess.h"
#include "support/PlaytestProcess.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

// Lets the windowed game draw without a display and run without a sound device.
const Words WindowOnly = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"};

// Root opens any file whatever its mode, so the game meets what a player's game meets only as another user.
Words AsPlayer(Words command) {
    // The program's path is completed before setpriv goes in front of it. The other way round,
    // front() would be setpriv and the game's name would stay bare.
    command.front() = (ProgramFolder() / command.front()).string();
    if (geteuid() == 0)
        command.insert(command.begin(), {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
    return command;
}

// Does nothing unless the tests run as root, as the files then belong to the user who runs the
// game anyway. A failed assertion here returns from this function only, not from the test that
// called it.
void GiveToPlayer(const fs::path& path) {
    const passwd* player = getpwnam("nobody");
    // lchown changes a link itself and leaves its target alone.
    if (geteuid() == 0) ASSERT_EQ(lchown(path.c_str(), player->pw_uid, player->pw_gid), 0);
}

// A signal sent before the game has taken it would end the game as if it had none.
bool TakesSignal(pid_t program, int signal, std::string_view name) {
    // Polls every 10 milliseconds for up to a minute. The name of the executable is checked first,
    // because a child that has been forked but has not yet started its program still shows the
    // test's own image, whose signal handlers say nothing about the game.
    const fs::path process = fmt::format("/proc/{}", program);
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        std::error_code error;
        // If the link cannot be read, the path is empty and matches no name, so the loop tries
        // again until the deadline.
        if (fs::read_symlink(process / "exe", error).filename() != name) continue;
        std::ifstream status(process / "status");
        for (std::string line; std::getline(status, line);) {
            // SigCgt is a hexadecimal mask of the caught signals, where signal n has bit n - 1:
            // SIGHUP, 1, is bit 0 and SIGTERM, 15, is bit 14.
            if (line.starts_with("SigCgt:") && (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1))
                return true;
        }
    }
    return false;
}

// Makes a path of exactly the given length out of names of at most 200 characters, as a single
// name may not pass 255 on common file systems. The 1 taken off is for the separator. From a
// parent of 20 characters to 4080, twenty names add 201 each and reach 4040, then a last one of 39
// and its separator fill the rest.
fs::path MakeDeepFolder(const fs::path& parent, size_t length) {
    fs::path deep = parent;
    while (deep.string().size() < length)
        deep /= std::string(std::min<size_t>(200, length - 1 - deep.string().size()), 'd');
    fs::create_directories(deep);
    return deep;
}

class ProgramTest : public testing::Test {
protected:
    // The option goes right after the program's name, ahead of the command's other words, so the
    // command must not be empty.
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
    // Cases without an environment of their own get an empty list, which adds nothing to what the
    // child is given.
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
        // ElementsAre with one matcher also fails on a second line, so the complaint has to be the
        // whole output.
        EXPECT_THAT(program.ReadAllLines(), ElementsAre(HasSubstr(start.Complaint)));
        EXPECT_THAT(program.Finish(), testing::AnyOf(1, 2));
    }
}

TEST_F(ProgramTest, TheDataFolderDoesNotDependOnWhereTheGameIsStarted) {
    const std::string home = getpwuid(getuid())->pw_dir;
    // With both variables empty, the folder can only be found through the user database, which is
    // where the expected home comes from too.
    ChildProcess help({"halvex-playtest", "--help"}, ChildProcess::Errors::AmongLines, {"HOME=", "XDG_DATA_HOME="});
    EXPECT_THAT(help.ReadAllLines(), testing::Contains(HasSubstr(home + "/.local/share/halvex")));
    EXPECT_EQ(help.Finish(), 0);

    ChildProcess nowhere({"halvex-playtest", "--data-dir", ""}, ChildProcess::Errors::AmongLines);
    // Were the empty name accepted, this would end the program, so that the test fails instead of
    // waiting for ever.
    nowhere.WriteLine("quit");
    EXPECT_THAT(nowhere.ReadAllLines(), ElementsAre(HasSubstr("--data-dir")));
    EXPECT_EQ(nowhere.Finish(), 2);
}

TEST_F(ProgramTest, ASecondGameOnTheDataFolderSaysThatItIsInUseAndLeavesItToTheFirst) {
    // Held by pointer so that the first game can be ended before the folder is opened again below.
    auto first = std::make_unique<PlaytestProcess>(DataFolder.Path());
    first->SetPreference("level", 4);
    for (const Words& second : {Words{"halvex", "--exit-when-loaded"}, Words{"halvex-playtest"}}) {
        SCOPED_TRACE(second.front());
        ChildProcess program(WithDataFolder(second), ChildProcess::Errors::AmongLines,
                             {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"});
        // A second game that wrongly started would store 9 over the first game's 4, and then quit.
        program.WriteLine("set level 9\nquit");
        EXPECT_THAT(program.ReadAllLines(),
                    ElementsAre(HasSubstr(DataFolder.Path().string() + " is in use by another game")));
        EXPECT_EQ(program.Finish(), 1);
    }
    // Asks the running game first; the check after the reset reads what reached the disk.
    EXPECT_EQ(first->Do("prefs")["prefs"]["level"], Json(4));

    first.reset();
    EXPECT_EQ(PlaytestProcess(DataFolder.Path()).Do("prefs")["prefs"]["level"], Json(4));
}

TEST_F(ProgramTest, ADataFolderThatIsThereButIsNotAFolderIsRefused) {
    const fs::path file = DataFolder.Path() / "file";
    const fs::path pipe = DataFolder.Path() / "pipe";
    const fs::path nowhere = DataFolder.Path() / "nowhere";
    ASSERT_TRUE(ReplaceFile(file, ""));
    // Opening a pipe for reading waits until someone writes to it, so a program that merely tried
    // to open this one could hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link's target does not exist, so a plain check for existence would take the path for a
    // free name.
    fs::create_symlink(DataFolder.Path() / "missing", nowhere);
    for (const fs::path& notAFolder : {file, fs::path("/dev/null"), pipe, nowhere}) {
        SCOPED_TRACE(notAFolder);
        ChildProcess playtest({"halvex-playtest", "--data-dir", notAFolder}, ChildProcess::Errors::AmongLines);
        playtest.WriteLine("quit");
        EXPECT_THAT(playtest.ReadAllLines(), ElementsAre(HasSubstr("--data-dir")));
        EXPECT_EQ(playtest.Finish(), 2);
    }
    // Making the folder through the link would have created its target.
    EXPECT_FALSE(fs::exists(DataFolder.Path() / "missing"));
}

// A restore may leave the lock's file read-only, and anything may be put in its place; none of it lets a second game
// share the folder, nor is opened through.
TEST_F(ProgramTest, WhateverIsInTheDataFolderASecondGameIsKeptFromIt) {
    const fs::path others = DataFolder.Path() / "others";
    // Where the player could make the file, were it opened through its link.
    const fs::path missing = DataFolder.Path() / "open" / "missing";
    // The content shows whether a game emptied or wrote the file through the link.
    ASSERT_TRUE(ReplaceFile(others, "kept\n"));
    fs::create_directory(missing.parent_path());
    // The player must be able to create the file here, or its absence at the end would prove
    // nothing.
    GiveToPlayer(missing.parent_path());
    struct Case {
        const char* Kind;
        std::function<void(const fs::path&)> Make;
    };
    const Case cases[] = {
        {"a read-only lock file",
         [](const fs::path& lock) {
             ASSERT_TRUE(ReplaceFile(lock, ""));
             // The player owns the file, so that its mode is what stops the writing, not its
             // owner.
             GiveToPlayer(lock);
             fs::permissions(lock, fs::perms(0444));
         }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a link loop", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
        {"a link to a missing file", [&](const fs::path& lock) { fs::create_symlink(missing, lock); }},
        {"a link to another's file", [&](const fs::path& lock) { fs::create_symlink(others, lock); }},
        // Played from without storing.
        {"a folder that cannot be written",
         [](const fs::path& lock) { fs::permissions(lock.parent_path(), fs::perms(0555)); }},
    };
    // Each case gets a new folder, as what the case before put in place of the lock would
    // otherwise still be there.
    for (int player = 1; const Case& lock : cases) {
        SCOPED_TRACE(lock.Kind);
        const fs::path folder = DataFolder.Path() / fmt::format("player-{}", player++);
        fs::create_directory(folder);
        GiveToPlayer(folder);
        // Comes after the folder is made and handed over, since one case takes away the right to
        // write in it.
        lock.Make(folder / "game.lock");
        ChildProcess first(AsPlayer({"halvex-playtest", "--data-dir", folder}));
        first.WriteLine("frames 1");
        // The answer shows that the first game is up and holds the folder. Without this wait the
        // second could get there first.
        ASSERT_TRUE(first.ReadLine());

        for (const Words& second : {Words{"halvex", "--exit-when-loaded"}, Words{"halvex-playtest"}}) {
            SCOPED_TRACE(second.front());
            Words command = second;
            command.insert(command.begin() + 1, {"--data-dir", folder});
            ChildProcess program(AsPlayer(command), ChildProcess::Errors::AmongLines, WindowOnly);
            program.WriteLine("quit");
            EXPECT_THAT(program.ReadAllLines(), ElementsAre(HasSubstr(folder.string() + " is in use by another game")));
            EXPECT_EQ(program.Finish(), 1);
        }
        first.WriteLine("quit");
        EXPECT_TRUE(first.ReadLine());
        EXPECT_EQ(first.Finish(), 0);
    }
    // symlink_status does not follow links, so even a dangling link left at this place would count
    // as something made.
    EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
    EXPECT_EQ(ReadFile(others), "kept\n");
}

TEST_F(ProgramTest, AGameThatCannotLockItsDataFolderSaysSoAndDoesNotStart) {
    const fs::path unlisted = DataFolder.Path() / "unlisted";
    fs::create_directory(unlisted);
    GiveToPlayer(unlisted);
    // The owner may create files in the folder and enter it, but not open it for reading.
    fs::permissions(unlisted, fs::perms(0300));
    ChildProcess playtest(AsPlayer({"halvex-playtest", "--data-dir", unlisted}), ChildProcess::Errors::AmongLines);
    playtest.WriteLine("quit");
    EXPECT_THAT(playtest.ReadAllLines(), ElementsAre(HasSubstr("cannot lock " + unlisted.string())));
    EXPECT_EQ(playtest.Finish(), 1);
    // The mode allows new files, so an empty folder shows that the refused start left none behind.
    EXPECT_TRUE(fs::is_empty(unlisted));
}

// In a folder this deep, no name beside the id file can be looked at.
TEST_F(ProgramTest, AnIdFileThatCannotBeSetAsideLeavesTheGameOffline) {
    // Linux takes paths of up to 4095 characters. With its separator, device-id brings 4080 to
    // 4090, which can still be opened, while device-id.damaged-1 would bring it to 4100.
    const fs::path deep = MakeDeepFolder(DataFolder.Path(), 4080);
    std::ofstream(deep / "device-id") << "not an id\n";
    PlaytestProcess game(deep, {"--server", "http://127.0.0.1:9"});
    const Json log = game.Do("log");
    Words errors;
    for (const Json& line : log["lines"].AsArray()) {
        if (line["level"].AsString() == "error") errors.push_back(line["text"].AsString());
    }
    // Other errors may stand in the log as well; only these two are required.
    EXPECT_THAT(errors, testing::IsSupersetOf({HasSubstr("Could not set aside the device id file"),
                                               HasSubstr("Staying offline without the device id")}));
    // The unreadable id stays as it was, neither overwritten with a new one nor removed.
    EXPECT_EQ(ReadFile(deep / "device-id"), "not an id\n");
}

TEST_F(ProgramTest, AnIdSavedByAnEditorKeepsThePlayersAccount) {
    // This game lives only until the end of the statement, and leaves behind the id file that is
    // edited next.
    PlaytestProcess(DataFolder.Path()).Do("frames 1");
    const fs::path idFile = DataFolder.Path() / "device-id";
    // Adds the byte order mark and the Windows line ending that some editors write. Trim first
    // takes off the line ending already there.
    const std::string saved = "\xEF\xBB\xBF" + Trim(ReadFile(idFile).value_or("")) + "\r\n";
    ASSERT_TRUE(ReplaceFile(idFile, saved));

    PlaytestProcess game(DataFolder.Path());
    const Json log = game.Do("log");
    for (const Json& line : log["lines"].AsArray())
        EXPECT_THAT(line["text"].AsString(), testing::Not(HasSubstr("device id")));
    // The game must read past the additions without writing the file anew.
    EXPECT_EQ(ReadFile(idFile), saved);
    EXPECT_FALSE(fs::exists(DataFolder.Path() / "device-id.damaged-1"));
}

// Closing the terminal hangs up on the game, which then quits as when it is asked to.
TEST_F(ProgramTest, TheGameEndsCleanlyWhenItsTerminalCloses) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        ChildProcess game(WithDataFolder({"halvex", "--size", "90x160"}), ChildProcess::Errors::AmongLines, WindowOnly);
        // Makes sure that the handler for this very signal is in place before the signal is sent.
        ASSERT_TRUE(TakesSignal(game.Id(), signal, "halvex"));
        game.Signal(signal);
        const Words lines = game.ReadAllLines();
        // A process ended by the signal itself would not exit with 0; the lines it wrote are
        // printed if this fails.
        EXPECT_EQ(game.Finish(), 0) << testing::PrintToString(lines);
    }
}

TEST_F(ProgramTest, TheGameDrawsItsWayThroughStartUpWithoutASoundDevice) {
    ChildProcess game(WithDataFolder({"halvex", "--size", "90x160", "--exit-when-loaded"}),
                      ChildProcess::Errors::AmongLines, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"});
    const Words lines = game.ReadAllLines();
    // The missing device has to be reported, yet it must not change the exit status below.
    EXPECT_THAT(lines, testing::Contains(HasSubstr("no sound device")));
    EXPECT_EQ(game.Finish(), 0) << testing::PrintToString(lines);
}

TEST_F(ProgramTest, ThePlaytestAnswersEachLineUntilItIsToldToQuit) {
    ChildProcess playtest(WithDataFolder({"halvex-playtest"}));
    // Six lines bring five answers: the empty line and the stray byte are refused, the carriage
    // return after state is tolerated, quit is still answered, and the state after it is not.
    playtest.WriteLine("frames 1\n\n\xFF\nstate\r\nquit\nstate");

    std::vector<bool> accepted;
    // Every answer must be one line of JSON, or the parsing fails here.
    for (const std::string& line : playtest.ReadAllLines()) accepted.push_back(Json::Parse(line)["ok"].AsBool());
    EXPECT_THAT(accepted, ElementsAre(true, false, false, true, true));
    EXPECT_EQ(playtest.Finish(), 0);
}

}  // namespace
}  // namespace Halvex
