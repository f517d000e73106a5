#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Base of the readers of the finger, for which the mouse stands in. Positions are pixels from the bottom left.
class InputHandler : public Component {
public:
    static bool IsTouching();
    static bool IsDragging() { return IsTouching(); }
    static bool TouchStart();
    /// More than two fingers, or the space key.
    static bool IsTouchingSecond();
    static Vec2 GetTouchPosition();
};

/// How far the pointer has moved since the last frame while it is held.
class InputVelocityHandler : public InputHandler {
public:
    Vec2 Velocity() const { return _velocity; }

private:
    void OnUpdate() override;

    Vec2 _velocity;
    Vec2 _lastPosition;
    bool _delayVelocityUpdate = false;
};

/// Steering by where on the screen the finger is. It keeps its value when the finger is lifted.
class HorizontalInput : public Component {
public:
    /// From -1 to 1.
    float Side() const { return _side; }
    float SideSensitivity() const { return _sideSensitivity; }
    // Neither can be changed from outside.
    void SetSide(float /*side*/) {}
    void SetSideSensitivity(float /*sensitivity*/) {}

private:
    void OnUpdate() override;

    float _side = 0;
    float _sideSensitivity = 1.5f;
};

}  // namespace Halvex
