#include "ui/debug/DebugCodePopup.h"

#include "core/Service.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/TextField.h"
#include "ui/debug/DebugPanel.h"
#include "ui/debug/DebugPanelAccess.h"

namespace Halvex {

void DebugCodePopup::Show() {
    Popup::Show();
    _codeInput->SetText("");
}

void DebugCodePopup::OnConfirmPressed() {
    if (!DebugPanelAccess::Enter(_codeInput->Value())) {
        _codeInput->SetText("");
        return PlaySound("GenericError");
    }
    Hide();
    Service<DebugPanel>::Get()->Show();
}

void DebugCodePopup::OnCreate() {
    Service<DebugCodePopup>::Register(this);
}

void DebugCodePopup::OnDestroy() {
    Service<DebugCodePopup>::Unregister(this, true);
}

}  // namespace Halvex
