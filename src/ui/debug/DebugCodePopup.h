#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class TextField;

struct DebugCodePopupFields {
    Ref<TextField> _codeInput;
};

/// Asks for the debug panel's entry code, and opens the panel once it is given.
class DebugCodePopup : public Wired<DebugCodePopupFields, Popup> {
public:
    void Show();
    /// Also when Return is pressed in the field. A wrong code empties the field and shakes it.
    void OnConfirmPressed();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShakeField();

    Tween _shake;
};

}  // namespace Halvex
