#pragma once

#include <functional>

#include "content/Game.h"

namespace Halvex {

enum class Program { Game, Playtest };

struct CommandLine {
    GameOptions Options;
    bool ExitWhenLoaded = false;
};

/// Reads the program's options, runs it and gives its exit status. A bad option, or an exception that leaves `run`,
/// becomes one line on standard error.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run);

}  // namespace Halvex
