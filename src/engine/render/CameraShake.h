#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Lets the camera on its object be shaken. Only the picture moves, so nothing in play depends on it.
class CameraShake : public Component {
public:
    /// Shakes every enabled camera that has this component.
    static void ShakeAll();

    void Shake() { _remaining = Duration; }
    bool IsShaking() const { return _remaining > 0; }
    /// Within the camera's own axes.
    Pose Offset() const;

    float Duration = 0.35f;
    float Distance = 0.16f;
    float Roll = 0.5f;

private:
    void OnUpdate() override;

    float _remaining = 0;
};

}  // namespace Halvex
