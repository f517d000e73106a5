/*
 * Reads the pointer through Input: the static methods ask it afresh on each call, while the two
 * components keep a value that their OnUpdate renews.
 */
#include "gameplay/input/InputHandler.h"

#include "engine/device/Input.h"
#include "engine/device/Window.h"

namespace Halvex {

bool InputHandler::IsTouching() {
    return Input::Get().PointerHeld();
}

bool InputHandler::TouchStart() {
    return Input::Get().PointerPressed();
}

bool InputHandler::IsTouchingSecond() {
    return Input::Get().TouchCount() > 2 || Input::Get().KeyPressed(Key::Space);
}

Vec2 InputHandler::GetTouchPosition() {
    return IsTouching() ? Input::Get().PointerPosition() : Vec2(0);
}

void InputVelocityHandler::OnUpdate() {
    const Vec2 position = Input::Get().PointerPosition();
    _velocity = IsTouching() && !_delayVelocityUpdate ? position - _lastPosition : Vec2(0);
    _lastPosition = position;
    // The first held frame after a release reports zero, as the finger may come down far from
    // where it was lifted.
    _delayVelocityUpdate = !IsTouching();
}

void HorizontalInput::OnUpdate() {
    if (!InputHandler::IsTouching()) return;
    const Vec2 screen = Window::Get().PixelSize();
    const float side = InputHandler::GetTouchPosition().x / screen.x * 2 - 1;
    // A 1:2 portrait screen gives 1 and a 3:4 one 1.5, so a wider screen needs a smaller share of
    // its width for full lock.
    const float widthFactor = (screen.x / screen.y - 0.5f) * 2 + 1;
    _side = std::clamp(side * _sideSensitivity * widthFactor, -1.0f, 1.0f);
}

}  // namespace Halvex
