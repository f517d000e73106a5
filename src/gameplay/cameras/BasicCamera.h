#pragma once

#include "base/Math.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Camera;
struct CameraConfig;

struct BasicCameraFields {
    /// On a child of the rig.
    Ref<Halvex::Camera> _camera;
    Asset<CameraConfig> _cameraConfig;
};

/// A rig that orbits a point without easing, for the off-screen stages. It leaves the lens alone.
class BasicCamera : public Wired<BasicCameraFields> {
public:
    Halvex::Camera& Camera() const { return *_camera; }

    void SetTarget(Vec3 point);
    void SetConfig(Asset<CameraConfig> config) { _cameraConfig = std::move(config); }

private:
    void OnUpdate() override;

    Vec3 _targetPostion;
};

}  // namespace Halvex
