#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "base/Text.h"
#include "playtest/driver/Commands.h"
#include "playtest/driver/Playtest.h"

namespace Halvex {
namespace {

/// Keeps standard output for the answers alone: whatever a library prints goes to standard error from here on.
int ReserveStandardOutput() {
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

int Serve(const CommandLine& commandLine) {
    std::signal(SIGPIPE, SIG_IGN);
    const int answers = ReserveStandardOutput();

    Playtest playtest(commandLine.Options);
    for (std::string line; std::getline(std::cin, line);) {
        if (dprintf(answers, "%s\n", RunCommand(playtest, line).Compact().c_str()) < 0) return EXIT_FAILURE;
        if (Trim(line) == QuitCommand) break;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Halvex

int main(int argc, char** argv) {
    return Halvex::RunProgram(Halvex::Program::Playtest, argc, argv, Halvex::Serve);
}
