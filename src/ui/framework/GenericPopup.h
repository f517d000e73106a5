#pragma once

#include <string>

#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Text;

struct GenericPopupFields {
    Ref<Text> _textHeader;
    Ref<Text> _textBody;
    Ref<Button> _closeButton;
    /// Its label is a text among its children.
    Ref<Button> _buttonOK;
    Ref<Button> _buttonCancel;
};

/// The one message popup that the whole game shares, through `UIService`.
class GenericPopup : public Wired<GenericPopupFields, Popup> {
public:
    void Reset();
    void SetText(const std::string& header, const std::string& body);
    /// Also closes a message that is showing, so that the next `Show` opens with its animation.
    void ShowCloseButton(Action<> action);
    void ShowOKButton(const std::string& label, Action<> action);
    void ShowCancelButton(Action<> action);

    void OnClosePressed() { Answer(_closeCallback, "GenericClose"); }
    void OnCancelPressed() { Answer(_cancelCallback, "GenericCancel"); }
    void OnOKPressed() { Answer(_okCallback, "GenericOK"); }

private:
    void OnCreate() override;
    void Answer(const Action<>& action, std::string_view sound);

    Action<> _closeCallback;
    Action<> _cancelCallback;
    Action<> _okCallback;
    int _message = 0;
};

}  // namespace Halvex
