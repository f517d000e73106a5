#include "engine/device/Preferences.h"

#include <SQLiteCpp/Database.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/device/PreferencesFile.h"
#include "support/LogCapture.h"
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
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

/// While it exists, the folder and its files can only be read. Root may write anywhere, so root steps down.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        Permit(fs::perms(0555));
        if (_root) EXPECT_EQ(seteuid(Nobody), 0);
    }
    ~ReadOnlyFolder() {
        if (_root) EXPECT_EQ(seteuid(0), 0);
        Permit(fs::perms(0755));
    }

private:
    static constexpr uid_t Nobody = 65534;

    void Permit(fs::perms permissions) const {
        fs::permissions(_folder, permissions);
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, permissions);
    }

    fs::path _folder;
    bool _root = geteuid() == 0;
};

/// Holds the write lock of the preferences from a connection of its own, as another program could.
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) : _database(file.string(), SQLite::OPEN_READWRITE) {
        _database.exec("BEGIN EXCLUSIVE");
    }
    void Release() { _database.exec("COMMIT"); }

private:
    SQLite::Database _database;
};

class PreferencesTest : public testing::Test {
protected:
    Preferences::Values Stored() const { return Preferences(Folder).All(); }

    void StoreLevelAndBeKilled(int level) const {
        const auto play = [&] {
            Preferences preferences(Folder);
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
    const std::string awkward = "'); DROP TABLE preferences;--\0\xFF日本"s;
    {
        Preferences preferences(Folder);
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
        EXPECT_EQ(preferences.GetInt("whole", -1), -1);
        EXPECT_EQ(preferences.GetString("int", "none"), "none");
        preferences.DeleteAll();
        EXPECT_FALSE(preferences.Has("int"));
    }
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    Preferences(Folder).SetString("long", std::string(20'000, 'x'));
    const std::string truncated = ReadFile(File)->substr(0, 6000);

    int aside = 0;
    for (const std::string& damaged : {truncated, "this is no database at all"s}) {
        ASSERT_TRUE(ReplaceFile(File, damaged));
        Preferences(Folder).SetInt("level", 2);
        EXPECT_EQ(Stored(), (Preferences::Values{{"level", 2}}));
        EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", File.string(), ++aside)), damaged);
        EXPECT_EQ(Logged.Count("starting afresh"), aside);
    }
}

TEST_F(PreferencesTest, WhatWasStoredOutlastsAKillAFullDiskAndAReadOnlyFolder) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "after a kill" : "after a clean end");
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
        EXPECT_EQ(Stored(), (Preferences::Values{{"level", level}}));
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedStaysForTheNextLaunchAndNothingIsStoredOverIt) {
    Preferences(Folder).SetInt("level", 6);
    const fs::path journal = File.string() + "-wal";
    ASSERT_TRUE(fs::create_directory(journal));
    {
        Preferences preferences(Folder);
        EXPECT_THAT(preferences.All(), IsEmpty());
        for (const int level : {1, 2, 3}) preferences.SetInt("level", level);
        preferences.DeleteAll();
        EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("Could not open"), HasSubstr("none is stored")));
    }
    fs::remove(journal);
    EXPECT_EQ(Stored(), (Preferences::Values{{"level", 6}}));
    EXPECT_FALSE(fs::exists(File.string() + ".unreadable-1"));
}

TEST_F(PreferencesTest, ANamedPipeInPlaceOfTheFileIsLeftAloneAndNotWaitedOn) {
    ASSERT_EQ(mkfifo(File.c_str(), 0644), 0);
    const auto launch = [&] {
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

TEST_F(PreferencesTest, ALockHeldElsewhereCostsAWriteMillisecondsAndIsLoggedOnce) {
    constexpr int Writes = 10;
    Preferences(Folder).SetInt("level", 4);
    WriteLock lock(File);
    {
        Preferences preferences(Folder);
        EXPECT_EQ(preferences.GetInt("level"), 4);
        const auto start = std::chrono::steady_clock::now();
        for (int coins = 1; coins <= Writes; ++coins) preferences.SetInt("coins", coins);
        EXPECT_LT(std::chrono::steady_clock::now() - start, Writes * 30ms);
        EXPECT_EQ(Logged.Count("Could not store"), 1);

        lock.Release();
        preferences.SetInt("level", 5);
    }
    EXPECT_EQ(Stored(), (Preferences::Values{{"level", 5}}));
    EXPECT_EQ(Logged.Count("Could not store"), 1);
}

TEST_F(PreferencesTest, StoringResumesWhenTheDiskHasRoomAgain) {
    {
        Preferences preferences(Folder);
        preferences.SetInt("level", 3);
        {
            const FullDisk full;
            preferences.SetInt("level", 4);
        }
        EXPECT_TRUE(Logged.Has("Could not store"));
        preferences.SetInt("coins", 5);
    }
    EXPECT_EQ(Stored(), (Preferences::Values{{"level", 3}, {"coins", 5}}));
}

}  // namespace
}  // namespace Halvex
