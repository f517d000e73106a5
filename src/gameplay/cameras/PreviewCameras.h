#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Halvex {

class ScreenEffect;

/// Carries its object round the world's vertical axis, for a preview.
class CameraMovement : public Component {
private:
    void OnUpdate() override;
};

struct CameraShowDepthDebugFields {
    std::shared_ptr<ScreenEffect> postprocessMaterial;
    float waveSpeed = 10;
};

/// Shows the depth that the camera of its object sees, as a wave that runs into the picture.
class CameraShowDepthDebug : public Wired<CameraShowDepthDebugFields> {
public:
    bool waveActive = false;
    float waveDistance = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Halvex
