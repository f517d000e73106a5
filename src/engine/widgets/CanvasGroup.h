#pragma once

#include "engine/widgets/Widget.h"

namespace Halvex {

/// Fades or deadens its object and everything below it. What is faded out entirely takes no touches.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Affect(Cascade& cascade) const override {
        cascade.Alpha *= _alpha;
        cascade.Interactable &= Interactable;
        cascade.TakesPointer &= TakesPointer;
    }

    /// Without it, the controls still stop the pointer but do nothing.
    bool Interactable = true;
    /// Without it, the pointer goes through.
    bool TakesPointer = true;

private:
    float _alpha = 1;
};

}  // namespace Halvex
