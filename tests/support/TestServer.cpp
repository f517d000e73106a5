/*
 * Starts a `halvex-server` process, learns its address from the first line it prints, and replaces
 * the process on each restart. The folder, the extra options and the address outlive the process,
 * so a restarted server finds its data and its clients find the server. Any output that is still
 * unread at a kill fails the test.
 */
#include "support/TestServer.h"

#include <csignal>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Text.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

TestServer::TestServer(std::vector<std::string> extraOptions, ChildProcess::Errors errors)
    : _extraOptions(std::move(extraOptions)), _errors(errors) {
    Start();
}

TestServer::~TestServer() {
    Kill();
}

int TestServer::Threads() const {
    constexpr std::string_view Field = "Threads:";
    const std::string status = ReadFile(fmt::format("/proc/{}/status", _process->Id())).value_or("");
    for (const std::string& line : Split(status, '\n')) {
        if (line.starts_with(Field)) return ParseInt(Trim(line.substr(Field.size()))).value_or(0);
    }
    return 0;
}

void TestServer::Kill() {
    // The kill comes first because reading all lines lasts until the output ends.
    _process->Kill();
    EXPECT_EQ(Join(_process->ReadAllLines(), "\n"), "") << "The server logged a fault.";
}

void TestServer::Restart() {
    Kill();
    Start();
}

void TestServer::Freeze() {
    _process->Signal(SIGSTOP);
}

void TestServer::Thaw() {
    _process->Signal(SIGCONT);
}

int TestServer::Terminate() {
    _process->Signal(SIGTERM);
    return _process->Finish();
}

void TestServer::ServeTitleData(const HalvexTitleData& titleData) {
    ASSERT_TRUE(ReplaceFile(TitleDataFile(), titleData.ConvertToJson()));
    // The document is passed on the command line, so only a new process picks it up. Later
    // restarts keep it, since the file stays.
    Restart();
}

void TestServer::ServeContentFile(const std::string& key, std::string_view bytes) {
    ASSERT_TRUE(ReplaceFile(DataFolder() / "content" / key, bytes));
}

void TestServer::Start() {
    // Port 0 lets the system choose a free one at the first start. After that, an address ending
    // in ":4321" gives 4321 again.
    const std::string port = _url.empty() ? "0" : _url.substr(_url.rfind(':') + 1);
    std::vector<std::string> command{"halvex-server", "--data-dir", DataFolder(), "--port", port};
    if (std::filesystem::exists(TitleDataFile())) command.insert(command.end(), {"--title-data", TitleDataFile()});
    command.insert(command.end(), _extraOptions.begin(), _extraOptions.end());
    _process.emplace(command, _errors);

    constexpr std::string_view Greeting = "listening on ";
    // Waits until the server listens. It also takes the greeting out of the output, so that `Kill`
    // does not see it as a fault.
    const std::string firstLine = _process->ReadLine().value_or("");
    if (!firstLine.starts_with(Greeting)) throw std::runtime_error("The server did not start: " + firstLine);
    _url = firstLine.substr(Greeting.size());
}

}  // namespace Halvex
