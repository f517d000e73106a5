#pragma once

#include "base/Event.h"
#include "engine/widgets/Control.h"

namespace Halvex {

class Image;

struct SliderFields {
    Ref<Image> _fill;
};

/// A value from 0 to 1, shown by a filled image. While interactable, it follows the pointer.
class Slider final : public Wired<SliderFields, Control> {
public:
    float Value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(Vec2 point) override { OnDrag(point); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point) override;

    Event<float> OnValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
};

}  // namespace Halvex
