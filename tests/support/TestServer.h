#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace Halvex {

inline namespace ClientServerShared {
struct HalvexTitleData;
}

/// A real `halvex-server` on a free port with a fresh folder. The test fails if it logs anything, as a crash does.
/// `RemotePlayer` (client/RemotePlayer.h) plays other players against it.
class TestServer {
public:
    /// Returns when the server listens.
    explicit TestServer(std::vector<std::string> extraOptions = {},
                        ChildProcess::Errors errors = ChildProcess::Errors::AmongLines);
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer();

    const std::string& Url() const { return _url; }
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }
    pid_t ProcessId() const { return _process->Id(); }
    /// The number of threads that the server runs, as the system counts them.
    int Threads() const;

    /// Waits for the next line that the server logs, which then fails no test.
    std::optional<std::string> ReadLogLine() { return _process->ReadLine(); }
    /// As `kill -9` does.
    void Kill();
    /// Kills the server if it runs, and starts it again on the same port and folder.
    void Restart();
    /// Requests pile up unanswered until `Thaw` or `Kill`.
    void Freeze();
    void Thaw();
    /// Asks the server to shut down, and gives its exit status.
    int Terminate();

    /// Restarts the server with this document. "{server}" in a mail's banner address stands for `Url()`, and
    /// "{server}/portraits/ANY" is a picture.
    void ServeTitleData(const HalvexTitleData& titleData);
    /// To be had under the key, and at `Url()` + "/files/" + key.
    void ServeContentFile(const std::string& key, std::string_view bytes);

private:
    void Start();
    std::filesystem::path TitleDataFile() const { return _folder.Path() / "title-data.json"; }

    TemporaryFolder _folder;
    std::vector<std::string> _extraOptions;
    ChildProcess::Errors _errors;
    std::string _url;
    std::optional<ChildProcess> _process;
};

}  // namespace Halvex
