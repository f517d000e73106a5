#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "base/Files.h"
#include "base/Text.h"
#include "server/ServerTest.h"
#include "support/RawConnection.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;
using ServerContent = ServerTest;
using namespace std::chrono_literals;

/// What the process holds in memory, from its own account.
size_t ResidentBytes(pid_t process) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
    const size_t line = status.find("VmRSS:");
    const std::string kilobytes = Trim(status.substr(line + 6, status.find(" kB", line) - line - 6));
    return static_cast<size_t>(ParseInt64(kilobytes).value()) * 1024;
}

/// Bytes that differ from their neighbours, so that a piece sent from the wrong place shows.
std::string Numbered(size_t count) {
    std::string bytes(count, 0);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

/// The status line of the answer to a download, or nothing when none comes within a second.
std::optional<std::string> StatusOfDownload(const std::string& url, const std::string& key) {
    RawConnection connection(url);
    connection.Send(fmt::format("GET /files/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", key));
    if (!connection.AwaitAnswer(1s)) return std::nullopt;
    const std::string answer = connection.ReceivedSoFar();
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(ServerContent, DownloadsThatAreNotReadHoldLittleOfTheirFile) {
    constexpr int Readers = 200;
    constexpr size_t FileBytes = 5 << 20;
    // Most of that goes to the threads, and to the sanitizers' records of them.
    constexpr size_t MostGrowth = 150 << 20;
    AllowConnections(Readers);
    const std::string bytes = Numbered(FileBytes);
    Server.ServeContentFile("level_pack_3.bin", bytes);
    EXPECT_EQ(ApiClient(Server.Url()).Get("/files/level_pack_3.bin").Body, bytes);

    const size_t before = ResidentBytes(Server.ProcessId());
    std::vector<RawConnection> readers;
    for (int i = 0; i < Readers; ++i) {
        readers.emplace_back(Server.Url());
        readers.back().Send("GET /files/level_pack_3.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    for (const RawConnection& reader : readers) ASSERT_TRUE(reader.AwaitAnswer(5s));
    EXPECT_LT(ResidentBytes(Server.ProcessId()) - before, MostGrowth);

    readers.clear();
    EXPECT_EQ(ApiClient(Server.Url()).Get("/files/level_pack_3.bin").Body, bytes);
}

TEST_F(ServerContent, OnlyRegularFilesInsideTheContentFolderAreServed) {
    Server.ServeContentFile("level.bin", "level");
    Server.ServeContentFile("empty.bin", "");
    const fs::path content = Server.DataFolder() / "content";
    fs::create_directory(content / "folder");
    fs::create_symlink("level.bin", content / "alias.bin");
    fs::create_symlink(content / "level.bin", content / "alias-by-path.bin");
    fs::create_symlink("../server.db", content / "database.bin");
    fs::create_symlink(Server.DataFolder() / "server.db", content / "database-by-path.bin");
    fs::create_symlink("/dev/zero", content / "zeros.bin");
    fs::create_symlink("loop.bin", content / "loop.bin");
    ASSERT_EQ(mkfifo((content / "pipe.bin").c_str(), 0600), 0);

    ApiClient anyone(Server.Url());
    EXPECT_EQ(anyone.Get("/files/alias.bin").Body, "level");
    EXPECT_EQ(anyone.Get("/files/empty.bin").Status, 200);
    const std::pair<std::string, std::string> downloads[] = {
        {"level.bin", "HTTP/1.1 200 OK"},
        {"alias.bin", "HTTP/1.1 200 OK"},
        {"alias-by-path.bin", "HTTP/1.1 200 OK"},
        {"empty.bin", "HTTP/1.1 200 OK"},
        {"folder", "HTTP/1.1 404 Not Found"},
        {"database.bin", "HTTP/1.1 404 Not Found"},
        {"database-by-path.bin", "HTTP/1.1 404 Not Found"},
        {"zeros.bin", "HTTP/1.1 404 Not Found"},
        {"loop.bin", "HTTP/1.1 404 Not Found"},
        {"pipe.bin", "HTTP/1.1 404 Not Found"},
    };
    bool allAnswered = true;
    for (const auto& [key, status] : downloads) {
        const std::optional<std::string> answer = StatusOfDownload(Server.Url(), key);
        EXPECT_EQ(answer, status) << key;
        allAnswered = allAnswered && answer.has_value();
    }
    // A thread that waits for good would keep the server from ending.
    ASSERT_TRUE(allAnswered);
    EXPECT_EQ(Server.Terminate(), EXIT_SUCCESS);
}

TEST_F(ServerContent, AFolderSwappedForALinkOutDuringDownloadsLeadsNowhereElse) {
    constexpr int Downloads = 2000;
    constexpr auto MostTime = 20s;
    const fs::path content = Server.DataFolder() / "content";
    const fs::path outside = Server.DataFolder() / "outside";
    fs::create_directories(content / "packs");
    fs::create_directory(outside);
    ASSERT_TRUE(ReplaceFile(content / "packs" / "pack.bin", "inside"));
    ASSERT_TRUE(ReplaceFile(outside / "pack.bin", "outside"));
    fs::create_symlink("packs/pack.bin", content / "pack.bin");
    fs::create_directory_symlink("../outside", content / "elsewhere");
    // A way up and down again within the folder, which the swaps leave alone.
    fs::create_directory(content / "levels");
    ASSERT_TRUE(ReplaceFile(content / "levels" / "level.bin", "level"));
    fs::create_symlink("levels/../levels/level.bin", content / "level.bin");

    // Each swap trades the folder on the link's path for a link out of the content folder, and back.
    std::atomic<bool> swapping = true;
    std::thread swapper([&] {
        const fs::path packs = content / "packs";
        const fs::path elsewhere = content / "elsewhere";
        while (swapping) renameat2(AT_FDCWD, packs.c_str(), AT_FDCWD, elsewhere.c_str(), RENAME_EXCHANGE);
    });
    ApiClient anyone(Server.Url());
    int downloads = 0;
    int fromInside = 0;
    int fromOutside = 0;
    int levels = 0;
    for (const auto until = std::chrono::steady_clock::now() + MostTime;
         downloads < Downloads && std::chrono::steady_clock::now() < until; ++downloads) {
        const ApiClient::Reply reply = anyone.Get("/files/pack.bin");
        fromInside += reply.Body == "inside";
        fromOutside += reply.Body == "outside";
        levels += anyone.Get("/files/level.bin").Body == "level";
    }
    swapping = false;
    swapper.join();

    EXPECT_EQ(fromOutside, 0) << fromOutside << " of " << downloads << " downloads served the file outside";
    EXPECT_GT(fromInside, 0) << "the link inside was never followed";
    EXPECT_EQ(levels, downloads) << "a link up and down within the folder";
}

}  // namespace
}  // namespace Halvex
