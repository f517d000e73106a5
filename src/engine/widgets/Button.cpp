/*
 * Tracks a button's animation state and raises `OnStateChanged` on real changes alone.
 */
#include "engine/widgets/Button.h"

namespace Halvex {

void Button::PlayState(std::string_view state) {
    if (state == _state) return;
    _state = state;
    OnStateChanged.Raise();
}

void Button::OnPointerDown(Vec2) {
    if (_state != ButtonState::Disabled) PlayState(ButtonState::Pressed);
}

void Button::OnPointerUp() {
    // A release must not turn a disabled button, or one in another state, back to normal.
    if (_state == ButtonState::Pressed) PlayState(ButtonState::Normal);
}

void Button::OnInteractableChanged() {
    PlayState(IsInteractable() ? ButtonState::Normal : ButtonState::Disabled);
}

}  // namespace Halvex
