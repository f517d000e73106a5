#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include "base/Files.h"
#include "server/ServerTest.h"
#include "server/http/HttpServer.h"
#include "server/store/Database.h"
#include "server/store/DatabaseThread.h"
#include "server/store/Schema.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using ServerStore = ServerTest;

/// An SQLite file that another program has made and filled.
void MakeDatabase(const std::filesystem::path& file, const std::string& statements) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(statements);
}

/// `application_id` and `user_version`.
std::pair<int, int> MarkOf(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    return {database.execAndGet("PRAGMA application_id"), database.execAndGet("PRAGMA user_version")};
}

/// Starts the server on the folder, through `command` where it is given, and expects it to refuse the folder's
/// `server.db` in one line that names the file and says why, and to leave the file byte for byte as it was.
void ExpectRefusal(const std::filesystem::path& folder, const std::string& why,
                   std::vector<std::string> command = {"halvex-server"}) {
    const std::filesystem::path file = folder / "server.db";
    const std::optional<std::string> before = ReadFile(file);
    command.insert(command.end(), {"--data-dir", folder.string()});

    ChildProcess server(command, ChildProcess::Errors::AmongLines);
    const std::string line = server.ReadLine().value_or("");
    EXPECT_THAT(line,
                testing::AllOf(testing::StartsWith("halvex-server: " + file.string() + " "), testing::HasSubstr(why)));
    if (line.starts_with("listening")) server.Kill();
    EXPECT_THAT(server.ReadAllLines(), IsEmpty());
    EXPECT_EQ(server.Finish(), EXIT_FAILURE);
    EXPECT_TRUE(ReadFile(file) == before) << "The file was changed.";
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

/// A volume mounted for a test, and unmounted however the test ends.
class Mount {
public:
    enum class Kind {
        /// A volume of 3 MB of its own at a folder, which writes fill long before the machine's disk.
        Small,
        /// A file or folder as it is, for reading alone.
        ReadOnly,
    };

    Mount(Kind kind, std::filesystem::path path) : _path(std::move(path)) {
        _mounted = kind == Kind::Small ? mount("tmpfs", _path.c_str(), "tmpfs", 0, "size=3m") == 0
                                       : mount(_path.c_str(), _path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // A bind mount takes the read-only flag only when it is mounted again.
        if (_mounted && kind == Kind::ReadOnly &&
            mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            _problem = std::strerror(errno);
        }
        if (!_mounted) _problem = std::strerror(errno);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount() {
        if (_mounted) umount2(_path.c_str(), MNT_DETACH);
    }

    /// Why the machine gave no such volume, for a test to say as it skips; empty when it did.
    std::string Problem() const {
        return _problem.empty()
                   ? ""
                   : "The test needs the right to mount a volume, which this machine does not give: " + _problem;
    }

private:
    std::filesystem::path _path;
    bool _mounted = false;
    std::string _problem;
};

TEST(ServerStartUp, AnotherProgramsFileIsRefusedInOneLineAndLeftAsItWas) {
    const std::string ours(Server::Schema.Text);
    // The server's own objects, as it made them before it marked its files.
    const std::string unmarked = ours + "PRAGMA application_id = 0; PRAGMA user_version = 0;";
    constexpr std::string_view NotOurs = "is not a database of this server";
    const std::tuple<std::string, std::string, std::string_view> files[] = {
        {"notes", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('milk')", NotOurs},
        {"a table of the server's name", "CREATE TABLE players (name TEXT, score INTEGER)", NotOurs},
        {"a log of its own", "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT)", NotOurs},
        {"someone else's mark", "PRAGMA application_id = 7", NotOurs},
        {"no database", "", NotOurs},
        // Only "sqlite_" is SQLite's own.
        {"a tool's settings", "CREATE TABLE SQLiteEditor_settings (key TEXT)", NotOurs},
        {"a table that begins like SQLite's", "CREATE TABLE sqlitex (key TEXT)", NotOurs},
        {"a view alone", "CREATE VIEW answer AS SELECT 42", NotOurs},
        {"the server's tables and a tool's", unmarked + "CREATE TABLE sqliteviewer_notes (text TEXT)", NotOurs},
        {"the server's tables and an index of another's", unmarked + "CREATE INDEX by_name ON players (title_name)",
         NotOurs},
        {"a newer server's", ours + "PRAGMA user_version = 2", "was made by a newer server"},
        {"the server's mark without one of its tables", ours + "DROP TABLE seats", "lacks the server's table seats"},
    };
    for (const auto& [name, statements, why] : files) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "server.db";
        if (statements.empty()) {
            ASSERT_TRUE(ReplaceFile(file, "a list of things to buy\n"));
        } else {
            MakeDatabase(file, statements);
        }
        ExpectRefusal(folder.Path(), std::string(why));
    }
}

TEST_F(ServerStore, ADamagedDatabaseIsRefusedInOneLineAndLeftAsItWas) {
    Ann.CreateClan("Runners");
    ASSERT_EQ(Server.Terminate(), EXIT_SUCCESS);
    const std::filesystem::path file = Server.DataFolder() / "server.db";
    int page = 0;
    int pageBytes = 0;
    {
        // Read and written, so that it leaves no log behind as it closes.
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
        page = database.execAndGet("SELECT rootpage FROM sqlite_schema WHERE name = 'clans'");
        pageBytes = database.execAndGet("PRAGMA page_size");
    }
    std::string bytes = ReadFile(file).value();
    bytes.replace(static_cast<size_t>(page - 1) * pageBytes, pageBytes, pageBytes, 'Z');
    ASSERT_TRUE(ReplaceFile(file, bytes));
    ExpectRefusal(Server.DataFolder(), "is damaged");
}

TEST_F(ServerStore, ADatabaseOnAReadOnlyMountIsRefusedInOneLine) {
    Ann.Call(Api::SetTitleDisplayName{"Annie"});
    ASSERT_EQ(Server.Terminate(), EXIT_SUCCESS);
    const Mount readOnly(Mount::Kind::ReadOnly, Server.DataFolder() / "server.db");
    if (!readOnly.Problem().empty()) GTEST_SKIP() << readOnly.Problem();
    ExpectRefusal(Server.DataFolder(), "cannot be written");
}

/// Whether a user who owns none of the folders above the path may pass through them all.
bool AnyoneReaches(const std::filesystem::path& path) {
    for (std::filesystem::path folder = std::filesystem::absolute(path).parent_path();; folder = folder.parent_path()) {
        const std::filesystem::perms permissions = std::filesystem::status(folder).permissions();
        if ((permissions & std::filesystem::perms::others_exec) == std::filesystem::perms::none) return false;
        if (folder == folder.root_path()) return true;
    }
}

TEST_F(ServerStore, ADatabaseThatTheServersUserMayNotWriteIsRefusedInOneLine) {
    Ann.Call(Api::SetTitleDisplayName{"Annie"});
    ASSERT_EQ(Server.Terminate(), EXIT_SUCCESS);
    const std::filesystem::path setpriv = "/usr/bin/setpriv";
    const std::filesystem::path program = ProgramFolder() / "halvex-server";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || !std::filesystem::exists(setpriv)) {
        GTEST_SKIP() << "The test runs the server as nobody, through setpriv, which this machine lacks";
    }
    if (!AnyoneReaches(program) || !AnyoneReaches(Server.DataFolder())) {
        GTEST_SKIP() << "The test runs the server as nobody, who cannot reach it or its data folder here";
    }
    const std::vector<std::string> command = {setpriv.string(), fmt::format("--reuid={}", nobody->pw_uid),
                                              fmt::format("--regid={}", nobody->pw_gid), "--clear-groups",
                                              program.string()};

    // What in the data folder is theirs; the rest is root's. Without the folder, the database's log cannot be made.
    const std::vector<std::string> everything = {"", "content", "server.db"};
    const std::pair<std::string, std::vector<std::string>> setups[] = {
        {"a database of root's", {"", "content"}},
        {"a folder of root's", {"server.db"}},
    };
    for (const auto& [name, theirs] : setups) {
        SCOPED_TRACE(name);
        for (const std::string& entry : everything) {
            const std::filesystem::path path = Server.DataFolder() / entry;
            const bool isTheirs = std::ranges::find(theirs, entry) != theirs.end();
            ASSERT_EQ(chown(path.c_str(), isTheirs ? nobody->pw_uid : 0, isTheirs ? nobody->pw_gid : 0), 0);
            // Readable by all, and written by its owner alone.
            std::filesystem::permissions(path, std::filesystem::is_directory(path) ? std::filesystem::perms(0755)
                                                                                   : std::filesystem::perms(0644));
        }
        ExpectRefusal(Server.DataFolder(), "cannot be written", command);
    }
}

TEST_F(ServerStore, ADatabaseThatTheServerMadeBeforeItMarkedItsFilesIsKeptAndMarked) {
    Ann.Call(Api::SetTitleDisplayName{"Annie"});
    const std::filesystem::path file = Server.DataFolder() / "server.db";
    const std::pair<int, int> mark = MarkOf(file);
    EXPECT_NE(mark.first, 0);
    EXPECT_NE(mark.second, 0);

    Server.Kill();
    MakeDatabase(file, "PRAGMA application_id = 0; PRAGMA user_version = 0");
    ASSERT_EQ(MarkOf(file), std::make_pair(0, 0));
    Server.Restart();
    EXPECT_EQ(Bob.Call(Api::GetAccountInfo{Ann.MasterId}).TitleDisplayName, "Annie");
    EXPECT_EQ(MarkOf(file), mark);
}

/// A server whose data folder is a small volume of its own.
class ServerOnASmallVolume : public testing::Test {
protected:
    void SetUp() override {
        _volume.emplace(Mount::Kind::Small, Server.DataFolder());
        if (!_volume->Problem().empty()) GTEST_SKIP() << _volume->Problem();
        Server.Restart();
    }

    void TearDown() override {
        Server.Kill();
        _volume.reset();
    }

    /// Takes all the room that is left on the volume.
    void Fill() {
        const int file =
            open((Server.DataFolder() / "ballast").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }

    void Free() { std::filesystem::remove(Server.DataFolder() / "ballast"); }

    TestServer Server;

private:
    std::optional<Mount> _volume;
};

TEST_F(ServerOnASmallVolume, ThousandsOfWritesOfLittleDataFit) {
    RemotePlayer ann(Server.Url());
    int failed = 0;
    for (int i = 0; i < 3000; ++i) {
        try {
            ann.Call(Api::UpdateStatistics{{{"level", i}}});
        } catch (const ApiError& error) {
            EXPECT_EQ(error.Code, ServerFault);
            EXPECT_THAT(Server.ReadLogLine(), testing::Optional(testing::HasSubstr("disk is full")));
            ++failed;
        }
    }
    EXPECT_EQ(failed, 0);
}

TEST_F(ServerOnASmallVolume, AWriteThatFindsTheDiskFullIsUndoneAndMakesRoomForTheNext) {
    RemotePlayer ann(Server.Url());
    const auto update = [](int value) { return Api::UpdateStatistics{{{"level", value}, {"wins", value}}}; };
    const auto refuseForFullDisk = [&](int value) {
        EXPECT_EQ(ann.RefusalOf(update(value)), ServerFault);
        EXPECT_THAT(Server.ReadLogLine(), testing::Optional(testing::HasSubstr("disk is full")));
    };
    ann.Call(update(1));
    Fill();
    refuseForFullDisk(2);
    // What the log held now lies in the file, and its room is free for writes once more.
    EXPECT_EQ(ann.Call(Api::GetActivity()).Statistics, (std::map<std::string, int>{{"level", 1}, {"wins", 1}}));
    ann.Call(update(3));

    Fill();
    refuseForFullDisk(4);
    Free();
    for (int i = 5; i < 500; ++i) ann.Call(update(i));
    EXPECT_EQ(ann.Call(Api::GetActivity()).Statistics, (std::map<std::string, int>{{"level", 499}, {"wins", 499}}));
}

TEST(ServerDatabase, AWriteThatFailsInsideATransactionIsUndoneAndTheOuterOneGoesOn) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "server.db";
    Server::Database database(file, Server::Schema);
    SQLite::Database otherProgram(file.string(), SQLite::OPEN_READWRITE);
    // Deferred, so that a write in it meets the other program's lock, and is left unfinished by the failure.
    database.Run("BEGIN");
    otherProgram.exec("BEGIN IMMEDIATE");
    EXPECT_THROW(
        {
            Server::Transaction inner(database);
            database.Run("INSERT INTO last_timetoken VALUES (3)");
            inner.Commit();
        },
        SQLite::Exception);
    otherProgram.exec("COMMIT");

    database.Run("INSERT INTO last_timetoken VALUES (4)");
    database.Run("COMMIT");
    EXPECT_THAT(database.Texts("SELECT CAST(value AS TEXT) FROM last_timetoken ORDER BY value"), ElementsAre("1", "4"));
}

// A burst of writes grows the log far beyond what lies between two folds. Once the log starts over, it is cut back,
// so that the burst holds that room on the disk only for a while.
TEST(ServerDatabase, TheLogIsCutBackWhenItStartsOverAfterABurstOfWrites) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "server.db";
    const std::filesystem::path log = file.string() + "-wal";
    Server::Database database(file, "CREATE TABLE notes (text TEXT)");
    // Two folds' worth of the most pages that lie between folds, 1,000 of 4 KiB.
    constexpr uintmax_t MostKeptBytes = 2 * 1000 * 4096;
    {
        Server::Transaction burst(database);
        for (int i = 0; i < 5; ++i) database.Run("INSERT INTO notes VALUES (?)", {std::string(4 << 20, 'x')});
        burst.Commit();
    }
    ASSERT_GT(std::filesystem::file_size(log), 2 * MostKeptBytes);
    database.Run("INSERT INTO notes VALUES ('small')");
    EXPECT_LE(std::filesystem::file_size(log), MostKeptBytes);
}

/// How the write ended, as its caller heard: with no failure when it was stored.
std::future<std::exception_ptr> Write(Server::DatabaseThread& store, const std::string& text) {
    return std::async(std::launch::async, [&store, text] {
        try {
            store.Transact(
                [&text](Server::Database& database) { database.Run("INSERT INTO notes VALUES (?)", {text}); });
            return std::exception_ptr();
        } catch (const SQLite::Exception&) {
            return std::current_exception();
        }
    });
}

// Writes that queue up while another is done share its successor's transaction. A write too large for the room left
// can make SQLite end that whole transaction, and the writes after it would then each be stored on their own.
TEST(ServerDatabase, EachWriteOfABatchThatFindsTheDiskFullIsAnsweredAsItWasStored) {
    const TemporaryFolder folder;
    const Mount volume(Mount::Kind::Small, folder.Path());
    if (!volume.Problem().empty()) GTEST_SKIP() << volume.Problem();
    const std::string large(2600 << 10, 'x');
    int metFullDisk = 0;
    for (int ballastBlocks = 540; ballastBlocks <= 660; ballastBlocks += 20) {
        SCOPED_TRACE(ballastBlocks);
        std::filesystem::remove_all(folder.Path() / "store");
        std::filesystem::create_directory(folder.Path() / "store");
        Server::DatabaseThread store(folder.Path() / "store" / "server.db", "CREATE TABLE notes (text TEXT)");
        ASSERT_TRUE(ReplaceFile(folder.Path() / "store" / "ballast", std::string(ballastBlocks * 4096, '-')));

        std::promise<void> letGo;
        const std::future<void> first = std::async(std::launch::async, [&store, goes = letGo.get_future().share()] {
            store.Transact([&goes](Server::Database&) { goes.wait(); });
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::future<std::exception_ptr> largeWrite = Write(store, large);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::future<std::exception_ptr> smallWrite = Write(store, "small");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        letGo.set_value();

        const std::exception_ptr largeFailure = largeWrite.get();
        const std::exception_ptr smallFailure = smallWrite.get();
        if (Server::Database::IsDiskFull(largeFailure) || Server::Database::IsDiskFull(smallFailure)) ++metFullDisk;
        store.Transact([&](Server::Database& database) {
            EXPECT_EQ(database.Count("SELECT COUNT(*) FROM notes WHERE text = 'small'"), smallFailure ? 0 : 1);
            EXPECT_EQ(database.Count("SELECT COUNT(*) FROM notes WHERE text <> 'small'"), largeFailure ? 0 : 1);
        });
    }
    EXPECT_GT(metFullDisk, 0) << "No write met the full disk.";
}

TEST(ServerHttp, AFaultThatEscapesTheHandlerIsAnsweredAsTheServersOwnFaultsAre) {
    Server::HttpServer http(0);
    http.Start([](const Server::HttpRequest&) -> Server::HttpResponse { throw std::runtime_error("lost"); });
    for (const ApiClient::Reply& reply : {ApiClient(http.Url()).Post("/api/CheckConnection", "{}"),
                                          ApiClient(http.Url()).Get("/files/level_pack_2.bin")}) {
        EXPECT_EQ(reply.Status, 500);
        EXPECT_EQ(Json::Parse(reply.Body)["errorCode"].AsInteger(), static_cast<int>(ServerFault)) << reply.Body;
    }
}

}  // namespace
}  // namespace Halvex
