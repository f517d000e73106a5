/*
 * Slides a panel up by as much as the keyboard would cover of it, and back to its resting height
 * afterwards.
 */
#include "ui/keyboard/RaiseUIOnKeyboard.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/keyboard/KeyboardLift.h"

namespace Halvex {

void RaiseUIOnKeyboard::OnStart() {
    _container = Object().Get<AnchoredRect>();
    // Every lift is measured from here, so this has to be the panel's resting position.
    _initialAnchoredPosition = _container->AnchoredPosition();
}

void RaiseUIOnKeyboard::LowerKeyboard() {
    // A raise that still waits for the keyboard would lift the panel over nothing.
    StopAllRoutines();
    AdjustChatPositionForKeyboard(0);
}

void RaiseUIOnKeyboard::AdjustChatPositionForKeyboard(float keyboardHeight) {
    float lift = 0;
    if (keyboardHeight > 0) {
        const float liftSoFar = _container->AnchoredPosition().y - _initialAnchoredPosition.y;
        // Taking off the lift so far gives the bottom at rest, so repeated calls do not add up.
        // With a resting bottom at 100 and a keyboard of 640, the lift is 540. If the panel is
        // already 200 up, its bottom is at 300, and 640 - (300 - 200) is 540 again.
        lift = std::max(0.0f, keyboardHeight - (KeyboardLift::BottomOf(*_container) - liftSoFar));
    }
    KeyboardLift::SlideTo(*_container, {0, _initialAnchoredPosition.y + lift});
}

Routine RaiseUIOnKeyboard::RaiseRoutine() {
    co_await Seconds(KeyboardLift::OpeningSeconds);
    AdjustChatPositionForKeyboard(KeyboardLift::KeyboardHeight());
}

}  // namespace Halvex
