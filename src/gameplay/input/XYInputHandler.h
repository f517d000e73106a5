#pragma once

#include "gameplay/input/InputHandler.h"

namespace Halvex {

class AnchoredRect;

struct XYInputHandlerFields {
    // With both set, they show the base and the finger.
    Ref<AnchoredRect> _debugBase;
    Ref<AnchoredRect> _debugCurrent;
};

/// A floating joystick. Its base is where the finger came down, and is dragged along by a finger that goes further
/// than its radius.
class XYInputHandler : public Wired<XYInputHandlerFields, InputHandler> {
public:
    /// In pixels, on every screen.
    static constexpr float Radius = 100;

    // Each from -1 to 1.
    float Horizontal() const { return _axes.x; }
    float Vertical() const { return _axes.y; }
    bool Jump() const { return _jump; }

private:
    // Read ahead of a frame's steps too, a touch steers the same steps at every frame rate.
    void OnPhysicsStep() override { Read(); }
    void OnUpdate() override { Read(); }

    void Read();
    void Follow(Vec2 finger);

    Vec2 _axes;
    Vec2 _basePosition;
    bool _jump = false;
};

}  // namespace Halvex
