/*
 * Passes the typed code to DebugPanelAccess, then either gives way to the debug panel or stays
 * open with an emptied, shaking field for another try.
 */
#include "ui/debug/DebugCodePopup.h"

#include "core/Service.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/debug/DebugPanel.h"
#include "ui/debug/DebugPanelAccess.h"

namespace Halvex {

void DebugCodePopup::Show() {
    Popup::Show();
    // A right code hides the popup with the text still in the field, so it is emptied here before
    // the next use.
    _codeInput->SetText("");
}

void DebugCodePopup::OnConfirmPressed() {
    if (!DebugPanelAccess::Enter(_codeInput->Value())) {
        _codeInput->SetText("");
        ShakeField();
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

void DebugCodePopup::ShakeField() {
    // A shake that began in the middle of another would leave the field off its place.
    if (_shake.IsPlaying()) return;
    _shake =
        WobbleAnchoredPosition(_codeInput->Rectangle(), Punch{.Amount = {32, 0, 0}, .Duration = 0.5f, .Vibrato = 16});
}

}  // namespace Halvex
