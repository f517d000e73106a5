/*
 * Maps the pointer's place across its width to a value and shows that as the image's fill.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Image.h"

namespace Halvex {

void Slider::SetValue(float value) {
    // The clamped value is compared, so dragging on past an end raises no more events.
    if (Clamp01(value) == _value) return;
    _value = Clamp01(value);
    ShowValue();
    OnValueChanged.Raise(_value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect area = Rectangle().Area();
    if (!area.IsEmpty()) SetValue((Rectangle().ScreenToLocal(point).x - area.Min.x) / area.Size().x);
}

void Slider::ShowValue() {
    if (_fill) _fill->SetFillAmount(_value);
}

}  // namespace Halvex
