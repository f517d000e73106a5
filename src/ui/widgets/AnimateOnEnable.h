#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Halvex {

struct AnimateOnEnableFields {
    float _duration = 1;
    float _startDelay = 0;
    float _startScale = 1.2f;
    Ease _easeType = DefaultEase;
    /// Needs a canvas group on the object.
    bool _fadeIn = false;
    float _fadeDuration = 0.5f;
};

/// Scales its object in, and may fade it in, each time it appears.
class AnimateOnEnable : public Wired<AnimateOnEnableFields> {
private:
    void OnEnable() override;
};

}  // namespace Halvex
