#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>

#include <SQLiteCpp/Database.h>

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

TEST(ServerStartUp, AnotherProgramsFileIsRefusedInOneLineAndLeftAsItWas) {
    const std::pair<std::string, std::string> files[] = {
        {"notes", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('milk')"},
        {"a table of the server's name", "CREATE TABLE players (name TEXT, score INTEGER)"},
        {"a log of its own", "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT)"},
        {"someone else's mark", "PRAGMA application_id = 7"},
        {"no database", ""},
    };
    for (const auto& [name, statements] : files) {
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "server.db";
        if (statements.empty()) {
            ASSERT_TRUE(ReplaceFile(file, "a list of things to buy\n"));
        } else {
            MakeDatabase(file, statements);
        }
        const std::optional<std::string> before = ReadFile(file);

        ChildProcess server({"halvex-server", "--data-dir", folder.Path()}, ChildProcess::Errors::AmongLines);
        const std::string line = server.ReadLine().value_or("");
        EXPECT_THAT(line, testing::AllOf(testing::StartsWith("halvex-server: "), testing::HasSubstr(file.string())))
            << name;
        if (line.starts_with("listening")) server.Kill();
        EXPECT_THAT(server.ReadAllLines(), IsEmpty()) << name;
        EXPECT_EQ(server.Finish(), EXIT_FAILURE) << name;
        EXPECT_TRUE(ReadFile(file) == before) << name << " was changed";
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << name;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm")) << name;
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

/// A server whose data folder is a volume of 3 MB of its own, which its writes fill long before the machine's disk.
class ServerOnASmallVolume : public testing::Test {
protected:
    void SetUp() override {
        if (mount("tmpfs", Server.DataFolder().c_str(), "tmpfs", 0, "size=3m") != 0) {
            GTEST_SKIP() << "A small volume needs the right to mount one, which this machine does not give: "
                         << std::strerror(errno);
        }
        _mounted = true;
        Server.Restart();
    }

    void TearDown() override {
        Server.Kill();
        if (_mounted) umount2(Server.DataFolder().c_str(), MNT_DETACH);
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
    bool _mounted = false;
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

/// Whether the write went through, as its caller heard.
std::future<bool> Write(Server::DatabaseThread& store, const std::string& text) {
    return std::async(std::launch::async, [&store, text] {
        try {
            store.Transact(
                [&text](Server::Database& database) { database.Run("INSERT INTO notes VALUES (?)", {text}); });
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    });
}

// Writes that queue up while another is done share its successor's transaction. A write too large for the room left
// can make SQLite end that whole transaction, and the writes after it would then each be stored on their own.
TEST(ServerDatabase, EachWriteOfABatchThatFindsTheDiskFullIsAnsweredAsItWasStored) {
    const TemporaryFolder folder;
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=3m") != 0) {
        GTEST_SKIP() << "A small volume needs the right to mount one, which this machine does not give: "
                     << std::strerror(errno);
    }
    const std::string large(2600 << 10, 'x');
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
        std::future<bool> largeWrite = Write(store, large);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::future<bool> smallWrite = Write(store, "small");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        letGo.set_value();

        const bool largeStored = largeWrite.get();
        const bool smallStored = smallWrite.get();
        store.Transact([&](Server::Database& database) {
            EXPECT_EQ(database.Count("SELECT COUNT(*) FROM notes WHERE text = 'small'"), smallStored ? 1 : 0);
            EXPECT_EQ(database.Count("SELECT COUNT(*) FROM notes WHERE text <> 'small'"), largeStored ? 1 : 0);
        });
    }
    umount2(folder.Path().c_str(), MNT_DETACH);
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
