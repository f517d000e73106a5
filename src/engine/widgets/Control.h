#pragma once

#include "engine/widgets/Widget.h"

namespace Halvex {

/// A widget that answers the pointer. A press goes to the nearest control at or above what was hit; a drag or a turn
/// of the wheel goes on upwards until a control takes it. Points are window pixels from the bottom left.
class Control : public Widget {
public:
    bool IsInteractable() const { return _interactable; }
    /// A control that is not interactable still stops the pointer.
    void SetInteractable(bool interactable);

    bool StopsPointerAt(Vec2 worldPoint) const override { return Covers(worldPoint); }

    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// The press is over: released, or taken over by a drag.
    virtual void OnPointerUp() {}
    /// Released over the control that was pressed, with no drag in between.
    virtual void OnTap() {}

    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    /// True when it was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    virtual void OnInteractableChanged() {}

private:
    bool _interactable = true;
};

inline void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

}  // namespace Halvex
