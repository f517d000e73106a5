/*
 * Keeps the switch's state together with its tint and term, and tells listeners of presses.
 */
#include "ui/settings/SettingsToggleButton.h"

#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void SettingsToggleButton::OnPressed() {
    _toggled = !_toggled;
    // Raised before the redraw, which reads `_toggled` again, so a listener that calls `ShowState`
    // decides what is shown.
    OnToggled.Raise(_toggled);
    ChangeButtonColour();
}

void SettingsToggleButton::ChangeButtonColour() {
    ShowState(_toggled);
    PlaySound("GenericWhoosh");
}

void SettingsToggleButton::ShowError() {
    _toggled = false;
    _image->SetTint(_error);
    _textLocalize->SetTerm(_errorKey);
    PlaySound("GenericError");
}

void SettingsToggleButton::Init() {
    _toggled = false;
    // Overwrites the keys in place, so a second call would try to translate the translations.
    for (std::string* key : {&_onKey, &_offKey, &_errorKey}) *key = Translate(*key);
}

void SettingsToggleButton::ShowState(bool toggled) {
    _toggled = toggled;
    _image->SetTint(toggled ? _on : _off);
    _textLocalize->SetTerm(toggled ? _onKey : _offKey);
}

}  // namespace Halvex
