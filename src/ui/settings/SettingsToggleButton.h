#pragma once

#include <string>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Button;
class Image;
class Text;

struct SettingsToggleButtonFields {
    Ref<Button> _button;
    Ref<Text> _textLocalize;
    Ref<Image> _image;
    Color _on;
    Color _off;
    Color _error;
    std::string _onKey;
    std::string _offKey;
    std::string _errorKey;
};

/// A switch of the settings screen, with a colour and a term for on, off and failed.
class SettingsToggleButton : public Wired<SettingsToggleButtonFields> {
public:
    bool Toggled() const { return _toggled; }

    void OnPressed();
    void ChangeButtonColour();

    // None of these raises `OnToggled`.
    void ShowState(bool toggled);
    void ShowActive() { ShowState(true); }
    void ShowInActive() { ShowState(false); }
    void ShowError();

    /// Switches off, and fixes the three terms to their present translations.
    void Init();

    Event<bool> OnToggled;

private:
    bool _toggled = false;
};

}  // namespace Halvex
