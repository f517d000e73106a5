#pragma once

#include <string>
#include <string_view>

#include "base/JsonRecord.h"

namespace Halvex {

/// How the debug panel is set up: assets/debug-panel.json. It holds no entry code, only the code's slow digest.
struct DebugPanelSettings {
    /// In hexadecimal.
    std::string Salt;
    int Iterations = 0;
    /// The entry code's `SlowDigest` with that salt and count; empty for no entry code.
    std::string Hash;
    void Describe(JsonFields& fields);
};

/// Keeps the debug panel, which resets progress and moves the clock, for those who know its entry code. Once given,
/// at launch or in the panel's prompt, the code is not asked for again until the game closes.
class DebugPanelAccess {
public:
    /// Whether that is the code. Each call takes one slow digest.
    static bool Enter(std::string_view code);
    static bool Granted();
};

}  // namespace Halvex
