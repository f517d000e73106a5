/*
 * Opens and closes a list object for two kinds of button. Both go through Toggle, which flips the
 * list's active state and, on opening, starts a routine on the owner that hides the list after one
 * full tap. Init rewinds the count of used buttons, so that ShowButton fills them again from the
 * first.
 */
#include "ui/widgets/DropdownButtons.h"

#include "engine/audio/Audio.h"
#include "engine/device/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

/// The press that opened the list does not count, whether it is still held or ends in this very frame.
Routine HideAfterNextTapRoutine(Ref<SceneObject> list) {
    while (Input::Get().PointerHeld()) co_await NextFrame();
    while (!Input::Get().PointerPressed()) co_await NextFrame();
    while (!Input::Get().PointerReleased()) co_await NextFrame();
    // Hiding waits for the release, so an entry stays active while it is being tapped.
    list->SetActive(false);
}

/// True when the list is now open.
bool Toggle(Component& owner, SceneObject& list) {
    // A hiding routine left from the last opening would close the list on a tap meant for the new
    // one.
    owner.StopAllRoutines();
    const bool opens = !list.IsActiveSelf();
    list.SetActive(opens);
    if (opens) owner.StartRoutine(HideAfterNextTapRoutine(list));
    return opens;
}

}  // namespace

void UIDropdownButton::Init() {
    for (const Ref<UIButton>& button : _dropdownButtons) button->Object().SetActive(false);
    _buttonsUsed = 0;
}

void UIDropdownButton::ShowButton(const std::string& buttonText, UIButton::Color, Action<> onPressed) {
    if (_buttonsUsed == _dropdownButtons.size()) {
        Log::Error("Can not create dropdown button '{0}' as the dropdown only has '{1}' buttons avalible for use",
                   buttonText, _dropdownButtons.size());
        return;
    }
    UIButton& entry = *_dropdownButtons[_buttonsUsed++];
    entry.ButtonText().SetText(buttonText);
    // Buttons are reused after Init, so the action of the last filling must go first.
    entry.Button().OnPressed.UnsubscribeAll();
    entry.Button().OnPressed.Subscribe(std::move(onPressed));
    entry.Object().SetActive(true);
}

void UIDropdownButton::OnPressed() {
    SceneObject& list = *_dropdownContainer;
    const bool opened = Toggle(*this, list);
    PlaySound(opened ? "GenericPopup" : "GenericClick");
    if (!opened) return;
    KillTweens(list);
    // A wobble cut short leaves the scale off 1.
    list.SetLocalScale(1);
    WobbleScale(list, Punch{.Amount = Vec3(0.05f), .Duration = 0.5f, .Vibrato = 6, .Elasticity = 0.5f});
}

void UIDropdownButton::OnDisable() {
    _dropdownContainer->SetActive(false);
}

void DropdownButton::OnPressed() {
    Toggle(*this, *_dropdownContainer);
}

void DropdownButton::OnDisable() {
    _dropdownContainer->SetActive(false);
}

}  // namespace Halvex
