#pragma once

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
    /// A wrong code empties the field.
    void OnConfirmPressed();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Halvex
