#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Halvex {

class AnchoredRect;
class Tween;

/// Base of the toasts, which slide in over the top edge of the screen and out again.
class Notification : public Component {
public:
    /// From that far above its anchor to that far below.
    virtual void Show(float yDistance);
    virtual void Hide();

protected:
    static constexpr float LongSlide = 70;
    static constexpr float ShortSlide = 35;

    AnchoredRect& Rectangle() const;
    /// Takes over from a slide that is under way, so that the end of a slide-out cannot switch the new toast off.
    void SlideIn(Vec2 from, Vec2 to);
    void SlideOut(Vec2 to);

private:
    Tween Slide(Vec2 to, Ease ease);
};

}  // namespace Halvex
