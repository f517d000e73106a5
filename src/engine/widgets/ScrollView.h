#pragma once

#include "engine/widgets/Scroller.h"

namespace Halvex {

/// Scrolls freely: by dragging, with a glide after the release, and by the wheel.
class ScrollView : public Scroller {
public:
    /// 1 at the top and 0 at the bottom; sideways, 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void OnPointerDown(Vec2) override { _velocity = 0; }
    bool OnWheel(float notches) override;

private:
    void OnLateUpdate() override;
};

}  // namespace Halvex
