#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "base/Math.h"
#include "engine/System.h"

namespace Halvex {

enum class Key { Return, Backspace, Escape, Zero, Space };

/// A key that went down, or text that was typed or pasted.
using Keystroke = std::variant<Key, std::string>;

/// What the player does, as of this frame. There is one pointer: the first finger, or the mouse with its left button.
/// Positions are pixels from the bottom left.
class Input : public System<Input> {
public:
    /// Stays where it was when the pointer is released.
    Vec2 PointerPosition() const { return _position; }
    /// The movement since the last frame; zero in the frame of a press, as a finger lands anywhere.
    Vec2 PointerDelta() const { return _delta; }
    bool PointerHeld() const { return _held; }
    bool PointerPressed() const { return _held && !_wasHeld; }
    bool PointerReleased() const { return !_held && _wasHeld; }
    /// Fingers on the screen; a held mouse button counts as one.
    int TouchCount() const { return std::max(_fingers, _held ? 1 : 0); }
    /// Notches turned this frame, positive away from the player.
    float Wheel() const { return _wheel; }

    /// Whether the key went down this frame. Never while a text field has the focus.
    bool KeyPressed(Key key) const;

    /// While set, keys and text go to `Typed` instead of the game, and the system's text entry is on.
    void SetTextFocus(bool focused) { _textFocus = focused; }
    bool HasTextFocus() const { return _textFocus; }
    /// This frame's keystrokes for the focused text field, in order.
    const std::vector<Keystroke>& Typed() const { return _typed; }

    // What is queued shows from the next frame on.
    void QueuePress(Vec2 position);
    void QueueMove(Vec2 position);
    void QueueRelease();
    void QueueFingerCount(int fingers) { _queuedFingers = fingers; }
    void QueueWheel(float notches) { _queuedWheel += notches; }
    void QueueKeystroke(Keystroke keystroke) { _queuedKeystrokes.push_back(std::move(keystroke)); }

    void BeginFrame();

private:
    struct PointerState {
        Vec2 Position;
        bool Held = false;
    };

    PointerState LatestPointer() const;
    void AdvancePointer();

    Vec2 _position;
    Vec2 _delta;
    bool _held = false;
    bool _wasHeld = false;
    int _fingers = 0;
    float _wheel = 0;
    bool _textFocus = false;
    std::vector<Keystroke> _gameKeystrokes;
    std::vector<Keystroke> _typed;

    std::deque<PointerState> _queuedPointer;
    int _queuedFingers = 0;
    float _queuedWheel = 0;
    std::vector<Keystroke> _queuedKeystrokes;
};

}  // namespace Halvex
