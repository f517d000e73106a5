#pragma once

#include "support/ChildProcess.h"
#include "support/Tester.h"

namespace Halvex {

/// A game in a `halvex-playtest` of its own: a second player, or one to be killed. It stands still between commands.
/// Unless it was killed, the test fails when it logs an exception or does not end cleanly.
class PlaytestProcess : public Tester {
public:
    explicit PlaytestProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options = {});
    ~PlaytestProcess() override;

    Json Ask(std::string_view command) override;
    void Kill() { _process.Kill(); }
    /// Does not wait for the answer, so all that may follow is more of these, and `Kill`.
    void Begin(std::string_view command) { _process.WriteLine(command); }

private:
    ChildProcess _process;
};

}  // namespace Halvex
