#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex {

class Painter;

/// What an object of a canvas hands down to itself and to everything below it.
struct Cascade {
    static constexpr float Far = std::numeric_limits<float>::max();

    float Alpha = 1;
    bool Grey = false;
    /// The glint lies where the dot product of this with the world's (x, y, 1) is between -1 and 1.
    Vec3 Glint{0, 0, 2};
    /// In the world's x and y.
    Rect Clip{Vec2(-Far), Vec2(Far)};
    bool Interactable = true;
    bool TakesPointer = true;
};

/// Base of the components that make up a canvas. The canvas asks the enabled ones the questions below.
class Widget : public Component {
public:
    /// The rectangle of its object, which is added when there is none.
    AnchoredRect& Rectangle() const;

    virtual void Affect(Cascade&) const {}
    virtual void Paint(Painter&) {}

    /// The room that it needs, for rectangles that fit their content.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// Its rectangle and those below it have their final size.
    virtual void OnLaidOut() {}

    /// Whether the pointer stops here instead of reaching what lies behind.
    virtual bool StopsPointerAt(Vec2 /*worldPoint*/) const { return false; }
    /// A filter: with false, a hit on this object or below it does not count.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return true; }

protected:
    bool Covers(Vec2 worldPoint) const;

private:
    mutable AnchoredRect* _rectangle = nullptr;
};

}  // namespace Halvex
