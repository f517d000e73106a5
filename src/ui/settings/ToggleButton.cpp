/*
 * Keeps an on/off state and redraws the image from it; `SetButtonActive` is silent, while a press
 * also raises `OnToggled`.
 */
#include "ui/settings/ToggleButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"

namespace Halvex {
namespace {

constexpr Color Dimmed{1, 1, 1, 0.5f};

}  // namespace

void ToggleButton::SetButtonActive(bool active) {
    _buttonActive = active;
    UpdateButton();
}

void ToggleButton::OnButtonPressed() {
    SetButtonActive(!_buttonActive);
    OnToggled.Raise(_buttonActive);
}

void ToggleButton::UpdateButton() {
    const Ref<Image> image = Object().Get<Image>();
    // An empty sprite leaves the present one in place, so the tint alone tells the states apart.
    if (const Sprite& sprite = _buttonActive ? _activeSprite : _inactiveSprite) image->SetSprite(sprite);
    image->SetTint(_buttonActive ? Colors::White : Dimmed);
}

}  // namespace Halvex
