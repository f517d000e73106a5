/*
 * Counts taps in a short window that the first one opens, and on the third shows the debug panel,
 * or the code prompt while access is not granted.
 */
#include "ui/debug/DisplayDebugger.h"

#include "core/Service.h"
#include "ui/debug/DebugCodePopup.h"
#include "ui/debug/DebugPanel.h"
#include "ui/debug/DebugPanelAccess.h"

namespace Halvex {
namespace {

constexpr int TapsToOpen = 3;
constexpr float WindowSeconds = 1.2f;

}  // namespace

void DisplayDebugger::OnClick() {
    ++_buttonPressCount;
    // The exchange returns the old flag, so just the first tap of a window starts the timer. Taps
    // at 0, 0.5 and 1 second open the panel; had the third come at 1.3, the count would have
    // restarted at 1.2 and stood at 1.
    if (!std::exchange(_check, true)) StartRoutine(TapWindowRoutine());
    if (_buttonPressCount < TapsToOpen) return;
    DebugPanelAccess::Granted() ? Service<DebugPanel>::Get()->Show() : Service<DebugCodePopup>::Get()->Show();
    CloseWindow();
}

Routine DisplayDebugger::TapWindowRoutine() {
    co_await Seconds(WindowSeconds);
    CloseWindow();
}

void DisplayDebugger::CloseWindow() {
    _buttonPressCount = 0;
    _check = false;
}

}  // namespace Halvex
