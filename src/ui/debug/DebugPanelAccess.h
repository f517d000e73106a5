#pragma once

#include <string>
#include <string_view>

#include "base/JsonRecord.h"

namespace Halvex {

/// How the debug panel is set up: assets/debug-panel.json.
struct DebugPanelSettings {
    /// Empty for none.
    std::string EntryCode;
    HALVEX_JSON_FIELDS(EntryCode)
};

/// Keeps the debug panel, which resets progress and moves the clock, for those who know its entry code. Once given,
/// at launch or in the panel's prompt, the code is not asked for again until the game closes.
class DebugPanelAccess {
public:
    /// Whether that is the code.
    static bool Enter(std::string_view code);
    static bool Granted();
};

}  // namespace Halvex
