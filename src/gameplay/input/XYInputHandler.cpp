/*
 * Turns the finger's offset from a movable base into two axes of joint length at most 1, and
 * zeroes them once the finger lifts.
 */
#include "gameplay/input/XYInputHandler.h"

#include "engine/widgets/AnchoredRect.h"

namespace Halvex {

void XYInputHandler::Read() {
    if (TouchStart()) _basePosition = GetTouchPosition();
    if (IsTouching()) {
        Follow(GetTouchPosition());
    } else {
        _axes = {};
    }
    _jump = IsTouchingSecond();
}

void XYInputHandler::Follow(Vec2 finger) {
    _axes = (finger - _basePosition) / Radius;
    if (glm::length(_axes) > 1) {
        _axes = glm::normalize(_axes);
        // A finger 150 pixels to the right pulls the base 50 along, so turning back takes effect
        // at once.
        _basePosition = finger - _axes * Radius;
    }

    if (!_debugBase || !_debugCurrent) return;
    _debugBase->SetAnchoredPosition(_basePosition);
    _debugCurrent->SetAnchoredPosition(finger);
}

}  // namespace Halvex
