/*
 * Finds the widget under the pointer and turns presses, moves, releases and the wheel into calls
 * on controls. A press remembers both the object touched and the control pressed. Moving past the
 * threshold ends the press and starts a drag, so a control that was dragged from gets no tap. A
 * release ends what is left, and taps only if the pointer is still over the pressed control.
 */
#include "engine/widgets/pointer/PointerRouter.h"

#include "engine/device/Input.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetWalk.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {
namespace {

/// The nearest running control at or above the object that `accepts`.
template <class Predicate>
Control* FindControl(const SceneObject* object, const Predicate& accepts) {
    for (; object; object = object->Parent()) {
        auto* control = object->Get<Control>();
        if (control && control->IsRunning() && accepts(*control)) return control;
    }
    return nullptr;
}

bool PassesFilters(const SceneObject* object, Vec2 screenPoint) {
    // One refusal by any widget on the object or its ancestors is enough.
    bool passes = true;
    for (; object; object = object->Parent()) {
        ForEachWidget(*object, [&](const Widget& widget) { passes &= widget.IsRaycastLocationValid(screenPoint); });
    }
    return passes;
}

}  // namespace

Control* PointerRouter::Hit::Pressable() const {
    // The nearest running control decides, even when it is disabled: the press does not pass on to
    // one above it.
    Control* control = Interactable ? FindControl(Object, [](Control&) { return true; }) : nullptr;
    return control && control->IsInteractable() ? control : nullptr;
}

PointerRouter::Hit PointerRouter::HitAt(Vec2 screenPoint) {
    const Vec2 point = Canvas::ScreenToWorld(screenPoint);
    Hit hit;
    for (const Canvas* canvas : Widgets::Get().ScreenCanvases()) {
        WalkWidgets(canvas->Object(), {}, [&](const Widget& widget, const Cascade& cascade) {
            const bool reached = cascade.TakesPointer && cascade.Clip.Contains(point) && widget.StopsPointerAt(point);
            // A later hit replaces an earlier one, so the last widget walked wins.
            if (reached && PassesFilters(&widget.Object(), screenPoint)) hit = {&widget.Object(), cascade.Interactable};
        });
    }
    return hit;
}

void PointerRouter::Route() {
    const Input& input = Input::Get();
    const Vec2 point = input.PointerPosition();
    // A quick press and release can arrive together, so they are handled in this order.
    if (input.PointerPressed()) Press(point);
    if (input.PointerHeld()) Move(point);
    if (input.PointerReleased()) Release(point);
    if (input.Wheel() != 0) {
        // The predicate does the work: the walk upwards ends at the first control whose OnWheel
        // returns true.
        FindControl(HitAt(point).Object, [&input](Control& control) { return control.OnWheel(input.Wheel()); });
    }
}

void PointerRouter::Press(Vec2 point) {
    const Hit hit = HitAt(point);
    // Kept even without a control to press, since one further up may still take a drag.
    _touched = hit.Interactable ? hit.Object : nullptr;
    _pressed = hit.Pressable();
    _pressPoint = point;
    if (_pressed) _pressed->OnPointerDown(point);
}

void PointerRouter::Move(Vec2 point) {
    const Vec2 travel = point - _pressPoint;
    if (_touched && !_dragged && glm::length(travel) >= DragThreshold) {
        _dragged = FindControl(_touched.Get(), [travel](Control& control) {
            return control.IsInteractable() && control.TakesDrag(travel);
        });
        // With no taker the press goes on, and the next move asks again.
        if (!_dragged) return;
        EndPress();
        // Ending the press runs the control's own code, which may have removed the dragged one.
        if (_dragged) _dragged->OnDragBegin(point);
    }
    if (_dragged && _dragged->IsRunning()) _dragged->OnDrag(point);
}

void PointerRouter::Release(Vec2 point) {
    // Copied because EndPress clears the member before the tap is sent.
    const Ref<Control> pressed = _pressed;
    const bool tapped = pressed && pressed == HitAt(point).Pressable();
    // Not at the press: what was lifted above the keyboard would slide away from under the finger.
    if (TextField* field = Widgets::Get().FocusedField.Get(); field && pressed != field) field->Unfocus();
    _touched = nullptr;
    EndPress();
    if (const Ref<Control> dragged = std::exchange(_dragged, nullptr)) dragged->OnDragEnd();
    if (tapped && pressed) pressed->OnTap();
}

void PointerRouter::EndPress() {
    // Cleared before the call, so the press cannot be ended twice.
    if (const Ref<Control> pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp();
}

}  // namespace Halvex
