#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Opens the debug panel on three quick taps, or asks for its entry code first.
class DisplayDebugger : public Component {
public:
    void OnClick();

private:
    void OnDisable() override { CloseWindow(); }

    Routine TapWindowRoutine();
    void CloseWindow();

    int _buttonPressCount = 0;
    /// A window for taps is open.
    bool _check = false;
};

}  // namespace Halvex
