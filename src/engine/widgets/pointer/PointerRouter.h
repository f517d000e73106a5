#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace Halvex {

class Control;
class SceneObject;

/// Hands the pointer's presses, taps and drags to the controls of the screen canvases.
class PointerRouter {
public:
    /// The object of the frontmost widget that stops the pointer there, if any.
    struct Hit {
        SceneObject* Object = nullptr;
        bool Interactable = false;

        /// The control that a press goes to.
        Control* Pressable() const;
    };

    static Hit HitAt(Vec2 screenPoint);

    void Route();

    /// How many pixels a press may wander before it becomes a drag.
    int DragThreshold = 10;

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void EndPress();

    Ref<SceneObject> _touched;
    Ref<Control> _pressed;
    Ref<Control> _dragged;
    Vec2 _pressPoint;
};

}  // namespace Halvex
