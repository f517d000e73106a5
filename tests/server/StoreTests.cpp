#include <SQLiteCpp/Database.h>

#include "base/Files.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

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

}  // namespace
}  // namespace Halvex
