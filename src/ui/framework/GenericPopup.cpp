/*
 * Fills one popup with message after message and runs the action of the button that is pressed. A
 * caller sets the text first and adds the buttons after it, since `SetText` takes OK and cancel
 * away. Each text gets a new number, by which `Answer` tells whether an action has replaced the
 * message.
 */
#include "ui/framework/GenericPopup.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void GenericPopup::OnCreate() {
    _holder->SetActive(false);
}

// The close action stays as it was; `ShowCloseButton` replaces it.
void GenericPopup::Reset() {
    SetText("None", "None");
    _cancelCallback = {};
    _okCallback = {};
}

void GenericPopup::SetText(const std::string& header, const std::string& body) {
    ++_message;
    _textHeader->SetText(header);
    _textBody->SetText(body);
    _buttonOK->Object().SetActive(false);
    _buttonCancel->Object().SetActive(false);
}

void GenericPopup::ShowCloseButton(Action<> action) {
    _closeButton->Object().SetActive(true);
    _closeCallback = std::move(action);
    Hide();
}

void GenericPopup::ShowOKButton(const std::string& label, Action<> action) {
    _buttonOK->Object().GetInChildren<Text>(Among::All)->SetText(label);
    _buttonOK->Object().SetActive(true);
    _okCallback = std::move(action);
}

void GenericPopup::ShowCancelButton(Action<> action) {
    _buttonCancel->Object().SetActive(true);
    _cancelCallback = std::move(action);
}

void GenericPopup::Answer(const Action<>& action, std::string_view sound) {
    // Taken before the action runs: if message 3 puts up message 4, the numbers differ and the
    // popup stays open.
    const int answered = _message;
    action();
    PlaySound(sound);
    // The action may have put up the next message, which has not been read yet.
    if (_message == answered) Hide();
}

}  // namespace Halvex
