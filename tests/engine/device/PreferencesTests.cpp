/*
 * Checks that stored values survive what can happen to their file. A launch is played by building
 * a `Preferences` on a temporary folder and ending it by destroying it, or by killing a child
 * process. What reached the disk is then read through a separate `PreferencesFile`, so values held
 * in memory cannot hide a lost write. The helper classes spoil the disk for as long as they exist,
 * which makes the braces in the tests matter: a scope's end is what repairs the disk or releases a
 * lock. `Logged` gathers errors across a whole test unless it is cleared.
 */
#include "engine/device/Preferences.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/device/PreferencesFile.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/PreferencesFixtures.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it exists, no file takes another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit goes back before the handler. The other way round, a write in between could still
    // raise SIGXFSZ with its default action, which ends the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // Member initialisers run before the constructor's body, so the signal is already ignored when
    // the limit falls. A write beyond the limit then fails with an error instead of killing the
    // test.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

/// While it exists, the folder and its files can only be read. Root may write anywhere, so root steps down.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        // Permissions change before root steps down, since afterwards this process might not own
        // the folder. The destructor goes the opposite way and becomes root again first.
        Permit(fs::perms(0555));
        if (_root) EXPECT_EQ(seteuid(Nobody), 0);
    }
    ~ReadOnlyFolder() {
        if (_root) EXPECT_EQ(seteuid(0), 0);
        Permit(fs::perms(0755));
    }

private:
    static constexpr uid_t Nobody = 65534;

    // The files are changed as well as the folder, because a folder's own mode stops files from
    // being created or removed in it but not existing files from being written.
    void Permit(fs::perms permissions) const {
        fs::permissions(_folder, permissions);
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, permissions);
    }

    fs::path _folder;
    // Read before the constructor's body changes the effective user, so the destructor still knows
    // whether there is a root identity to return to.
    bool _root = geteuid() == 0;
};

/// A volume of its own, a little larger than empty preferences, that can be filled to the last byte. It is mounted
/// where only this process sees it, so that nothing of it outlives the test.
class SmallVolume {
public:
    explicit SmallVolume(fs::path folder) : _folder(std::move(folder)) {
        // The steps build on each other and stop at the first failure, for instance where the
        // process lacks the privilege. Making every mount private comes before the new mount,
        // which could otherwise spread to the namespace this process came from.
        _mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("preferences", _folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallVolume() {
        // Detaching works even if a file on the volume is still open, where a plain unmount would
        // report that it is busy.
        if (_mounted) umount2(_folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return _mounted; }
    void Fill() const {
        std::FILE* filler = std::fopen((_folder / "filler").c_str(), "w");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'f');
        // Each block is flushed at once, so a full volume shows in the round that meets it rather
        // than when the file is closed.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void Empty() const { fs::remove(_folder / "filler"); }

private:
    fs::path _folder;
    bool _mounted = false;
};

class PreferencesTest : public testing::Test {
protected:
    Preferences::Values Stored() const { return Stored(Folder); }
    /// What the file holds, whether or not a `Preferences` is open on it.
    static Preferences::Values Stored(const fs::path& folder) {
        return PreferencesFile(folder / PreferencesFile::Name).Load();
    }

    void StoreLevelAndBeKilled(int level) const { StoreLevelAndBeKilled(Folder, level); }
    // The death test runs `play` in a child process. SIGKILL cannot be caught, so the destructor
    // of `preferences` does not run there, and the level can be found later only if `SetInt`
    // itself brought it to the disk. The parent's own state is untouched.
    static void StoreLevelAndBeKilled(const fs::path& folder, int level) {
        const auto play = [&] {
            Preferences preferences(folder);
            preferences.SetInt("level", level);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
    }

    /// Launches once where nothing can be written, which one line says however often the game tries.
    void ExpectToGoOnFromLevel(int level) {
        Logged.Clear();
        Preferences preferences(Folder);
        EXPECT_EQ(preferences.GetInt("level"), level);
        // Two failing writes must leave one error, and the later value must still be readable from
        // memory.
        for (const int later : {98, 99}) preferences.SetInt("level", later);
        EXPECT_EQ(preferences.GetInt("level"), 99);
        EXPECT_EQ(Logged.Errors().size(), 1) << testing::PrintToString(Logged.Errors());
    }

    LogCapture Logged;
    TemporaryFolder Temporary;
    const fs::path Folder = Temporary.Path();
    const fs::path File = Folder / PreferencesFile::Name;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnKind) {
    // The `s` suffix keeps the zero byte and what follows it. Built from a plain literal, the
    // string would end there. It serves as a key and as a value.
    const std::string awkward = "'); DROP TABLE preferences;--\0\xFF日本"s;
    {
        Preferences preferences(Folder);
        // The same key is written first as a string and then as an integer. One entry with the
        // later kind must remain.
        preferences.SetString("int", "replaced");
        preferences.SetInt("int", INT32_MIN);
        preferences.SetFloat("fraction", 0.1f);
        preferences.SetFloat("whole", 2);
        preferences.SetString("digits", "007");
        preferences.SetString("empty", "");
        preferences.SetString(awkward, awkward);
    }
    const Preferences::Values expected{{"int", INT32_MIN}, {"fraction", 0.1f}, {"whole", 2.0f},
                                       {"digits", "007"},  {"empty", ""},      {awkward, awkward}};
    EXPECT_EQ(Stored(), expected);
    {
        Preferences preferences(Folder);
        // A value of another kind counts as absent and is not converted: "whole" holds 2.0f, yet
        // asking for an integer gives the fallback -1.
        EXPECT_EQ(preferences.GetInt("whole", -1), -1);
        EXPECT_EQ(preferences.GetString("int", "none"), "none");
        preferences.DeleteAll();
        EXPECT_FALSE(preferences.Has("int"));
    }
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    // The temporary is destroyed at the end of the statement, so the file is finished when it is
    // read below. The long value makes the file larger than the 6000 bytes kept, so the cut really
    // loses something.
    Preferences(Folder).SetString("long", std::string(20'000, 'x'));
    const std::string truncated = ReadFile(File)->substr(0, 6000);

    int aside = 0;
    for (const std::string& damaged : {truncated, "this is no database at all"s}) {
        ASSERT_TRUE(ReplaceFile(File, damaged));
        Preferences(Folder).SetInt("level", 2);
        EXPECT_EQ(Stored(), (Preferences::Values{{"level", 2}}));
        // `aside` goes up here and is used again in the next line. The first damaged file ends in
        // "unreadable-1" and the second in "unreadable-2", so the earlier one is not replaced. The
        // log is not cleared between rounds, hence two messages after the second.
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", File.string(), ++aside)), damaged);
        EXPECT_EQ(Logged.Count("starting afresh"), aside);
    }
}

TEST_F(PreferencesTest, WhatWasStoredOutlastsAKillAFullDiskAndAReadOnlyFolder) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "after a kill" : "after a clean end");
        // The levels differ so that the second round cannot pass on the 7 that the first one left
        // in the file.
        const int level = killed ? 8 : 7;
        const auto store = [&] { killed ? StoreLevelAndBeKilled(level) : Preferences(Folder).SetInt("level", level); };

        store();
        {
            const ReadOnlyFolder readOnly(Folder);
            ExpectToGoOnFromLevel(level);
        }
        {
            const FullDisk full;
            ExpectToGoOnFromLevel(level);
        }
        // The 98 and 99 set meanwhile are gone: each `Preferences` that held them was destroyed
        // while the disk still refused writes.
        EXPECT_EQ(Stored(), (Preferences::Values{{"level", level}}));
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedStaysForTheNextLaunchAndNothingIsStoredOverIt) {
    Preferences(Folder).SetInt("level", 6);
    // SQLite keeps its write-ahead log under this name. A directory in its place prevents opening
    // the database while the file itself stays sound.
    const fs::path journal = File.string() + "-wal";
    ASSERT_TRUE(fs::create_directory(journal));
    {
        Preferences preferences(Folder);
        EXPECT_THAT(preferences.All(), IsEmpty());
        for (const int level : {1, 2, 3}) preferences.SetInt("level", level);
        preferences.DeleteAll();
        // Three writes and a deletion fail, but there are just two messages: one for opening and
        // one saying that nothing is stored.
        EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("Could not open"), HasSubstr("none is stored")));
    }
    fs::remove(journal);
    EXPECT_EQ(Stored(), (Preferences::Values{{"level", 6}}));
    // A file that could not be opened is not taken for a damaged one, so it is not moved aside.
    EXPECT_FALSE(fs::exists(File.string() + ".unreadable-1"));
}

TEST_F(PreferencesTest, ANamedPipeInPlaceOfTheFileIsLeftAloneAndNotWaitedOn) {
    ASSERT_EQ(mkfifo(File.c_str(), 0644), 0);
    const auto launch = [&] {
        // Opening a pipe can block until somebody opens its other end. The alarm then ends the
        // child after ten seconds, and the assertion fails instead of the whole run hanging. Only
        // once this has passed is the same done in the test's own process.
        alarm(10);
        Preferences(Folder).SetInt("level", 2);
        std::exit(EXIT_SUCCESS);
    };
    ASSERT_EXIT(launch(), testing::ExitedWithCode(EXIT_SUCCESS), "");

    Preferences preferences(Folder);
    preferences.SetInt("level", 2);
    EXPECT_EQ(preferences.GetInt("level"), 2);
    EXPECT_TRUE(fs::is_fifo(File));
    EXPECT_FALSE(fs::exists(File.string() + ".unreadable-1"));
    EXPECT_FALSE(Logged.Has("Could not store"));
}

TEST_F(PreferencesTest, ALockHeldElsewhereCostsAWriteMillisecondsIsLoggedOnceAndTheWriteGoesWithTheNext) {
    constexpr int Writes = 10;
    Preferences(Folder).SetInt("level", 4);
    // The lock is taken before the launch, so reading the 4 has to work while somebody else holds
    // it.
    PreferencesLock lock(File);
    {
        Preferences preferences(Folder);
        EXPECT_EQ(preferences.GetInt("level"), 4);
        const auto start = std::chrono::steady_clock::now();
        for (int coins = 1; coins <= Writes; ++coins) preferences.SetInt("coins", coins);
        // Ten writes may take 300 ms together. A write that waited long for the lock would go past
        // that.
        EXPECT_LT(std::chrono::steady_clock::now() - start, Writes * 30ms);
        EXPECT_EQ(Logged.Count("Could not store"), 1);

        lock.Release();
        // A single successful write also brings along the coins that failed before, with their
        // last value, 10. It is checked before the scope ends, so the destructor cannot be what
        // stored them.
        preferences.SetInt("level", 5);
        EXPECT_EQ(Stored(), (Preferences::Values{{"level", 5}, {"coins", Writes}}));
    }
    EXPECT_EQ(Logged.Count("Could not store"), 1);
}

TEST_F(PreferencesTest, ADeletionThatFindsTheFileLockedIsMadeWithTheNextWrite) {
    Preferences preferences(Folder);
    preferences.SetInt("level", 4);
    {
        PreferencesLock lock(File);
        // Deletion and write are both held back, and their order counts. Forgetting the deletion
        // would leave the level of 4 in the file, and making it after the write would lose the
        // coins.
        preferences.DeleteAll();
        preferences.SetInt("coins", 1);
    }
    preferences.SetString("sound", "off");
    EXPECT_EQ(Stored(), (Preferences::Values{{"coins", 1}, {"sound", "off"}}));
}

TEST_F(PreferencesTest, WritesLostToAFullDiskAreMadeWithTheNextOnceItHasRoom) {
    const std::string record(20'000, 'r');
    const fs::path folder = Folder / "volume";
    fs::create_directory(folder);
    for (const bool wholeVolume : {false, true}) {
        SCOPED_TRACE(wholeVolume ? "a full volume" : "no room for a file to grow");
        // Declared outside the scope of `preferences`, so the volume is unmounted after the file
        // on it has been closed. In the second round it is mounted over the folder and hides the
        // files of the first.
        std::optional<SmallVolume> volume;
        if (wholeVolume && !volume.emplace(folder).Mounted()) {
            // By now the round with the size limit has already run, so skipping gives up the
            // second round only.
            GTEST_SKIP() << "No volume of its own can be mounted here, so only a limit on file sizes fills the disk";
        }
        {
            Preferences preferences(folder);
            preferences.SetInt("level", 3);
            {
                // The limit ends with this scope, while a filled volume needs `Empty` after it.
                // Either way there is room again before the coins are written.
                std::optional<FullDisk> full;
                if (wholeVolume) {
                    volume->Fill();
                } else {
                    full.emplace();
                }
                preferences.SetString("record", record);
                preferences.SetInt("level", 4);
            }
            if (wholeVolume) volume->Empty();
            EXPECT_TRUE(Logged.Has("Could not store"));
            // This write has to carry the record and the level of 4 that failed above.
            preferences.SetInt("coins", 5);
            // Named rather than printed whole, for the record's sake.
            const Preferences::Values stored = Stored(folder);
            for (const auto& [key, value] : Preferences::Values{{"level", 4}, {"record", record}, {"coins", 5}}) {
                EXPECT_TRUE(stored.contains(key) && stored.at(key) == value) << key;
            }
        }
        Logged.Clear();
    }
}

TEST_F(PreferencesTest, WhatIsStoredInAFolderOfAnyDepthIsReadBack) {
    // A separator and a name of one character are the least that a folder inside a temporary one
    // adds to the path.
    const size_t shortest = Folder.native().size() + 2;
    std::vector<size_t> lengths{shortest, 4000};
    // Around the longest path that SQLite takes as it is.
    for (size_t length = std::max<size_t>(shortest, 470); length <= 520; ++length) lengths.push_back(length);
    for (const size_t length : lengths) {
        SCOPED_TRACE(fmt::format("a path of {} characters", length));
        const TemporaryFolder parent;
        const fs::path folder = FolderOfLength(parent.Path(), length);
        ASSERT_EQ(folder.native().size(), length);
        StoreLevelAndBeKilled(folder, static_cast<int>(length));
        // SQLite removes this log when the last connection closes properly, so finding it shows
        // that the child was killed with the value possibly still in the log, and that the log
        // lies beside its file even at this length.
        EXPECT_TRUE(fs::exists(folder / (std::string(PreferencesFile::Name) + "-wal")));
        EXPECT_EQ(Stored(folder), (Preferences::Values{{"level", static_cast<int>(length)}}));
    }
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

using PreferencesInTheEngineTest = EngineTest;

TEST_F(PreferencesInTheEngineTest, AWriteThatFindsTheFileLockedIsMadeAtAPauseAndAtTheEnd) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "a pause" : "the end");
        Preferences::Get().SetInt("level", 2);
        {
            PreferencesLock lock(DataFolder.Path() / PreferencesFile::Name);
            Preferences::Get().SetInt("level", 4);
        }
        // The lock is gone but no further write follows, so the pause or the end itself has to
        // store the 4. Without that, the 2 would still be in the file.
        pause ? TheEngine().SetPaused(true) : Quit();
        EXPECT_EQ(PreferencesFile(DataFolder.Path() / PreferencesFile::Name).Load().at("level"), Preferences::Value(4));
        // `Quit` has ended the engine in one of the rounds, and `Relaunch` provides a running one
        // again.
        Relaunch();
    }
}

}  // namespace
}  // namespace Halvex
