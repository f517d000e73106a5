#pragma once

#include <string_view>

#include "base/Json.h"

namespace Halvex {

class Playtest;

/// Answered like any other; ending the program is left to the caller.
inline constexpr std::string_view QuitCommand = "quit";

/// Carries out one line of the playtest's protocol (docs/playtest.md). The answer has "ok", and after a failure
/// "error".
Json RunCommand(Playtest& playtest, std::string_view line);

}  // namespace Halvex
