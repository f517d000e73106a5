#include "engine/device/Input.h"

#include <algorithm>
#include <utility>

namespace Halvex {

bool Input::KeyPressed(Key key) const {
    return std::ranges::find(_gameKeystrokes, Keystroke(key)) != _gameKeystrokes.end();
}

void Input::QueuePress(Vec2 position) {
    _queuedPointer.push_back({position, true});
}

void Input::QueueMove(Vec2 position) {
    _queuedPointer.push_back({position, LatestPointer().Held});
}

void Input::QueueRelease() {
    _queuedPointer.push_back({LatestPointer().Position, false});
}

void Input::BeginFrame() {
    AdvancePointer();
    _fingers = _queuedFingers;
    _wheel = std::exchange(_queuedWheel, 0.0f);

    // Dealt out once, so that the Return that ends an edit does not reach the game later in the same frame.
    _typed.clear();
    _gameKeystrokes.clear();
    std::swap(_textFocus ? _typed : _gameKeystrokes, _queuedKeystrokes);
}

Input::PointerState Input::LatestPointer() const {
    return _queuedPointer.empty() ? PointerState{_position, _held} : _queuedPointer.back();
}

// A press or a release ends the frame's share of the queue: each is seen where it happened, however quick the tap.
void Input::AdvancePointer() {
    const Vec2 before = _position;
    _wasHeld = _held;
    while (!_queuedPointer.empty() && _held == _wasHeld) {
        _position = _queuedPointer.front().Position;
        _held = _queuedPointer.front().Held;
        _queuedPointer.pop_front();
    }
    _delta = PointerPressed() ? Vec2() : _position - before;
}

}  // namespace Halvex
