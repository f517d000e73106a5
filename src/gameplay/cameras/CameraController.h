#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"
#include "gameplay/cameras/CameraConfig.h"

namespace Halvex {

class Camera;

/// Places the camera of its object on a sphere round a target, at once or eased step by step.
class CameraController : public Component {
public:
    Halvex::Camera& Camera() const { return *_camera; }
    const Asset<Halvex::CameraConfig>& CameraConfig() const { return _cameraConfig; }
    void SetCameraConfig(Asset<Halvex::CameraConfig> config) { _cameraConfig = std::move(config); }

    /// The reference point, to which a configuration adds its `TargetOffset`.
    void SetTargetPosition(Vec3 position) { _targetPositionOrigin = position; }
    Vec3 GetTargetPosition(const Halvex::CameraConfig& config) const;
    Vec3 GetTargetPosition(const CameraConfigData& config) const;

    // These two read the angles in radians.
    Vec3 GetFinalPosition(const Halvex::CameraConfig& config) const;
    void MoveToFinalPosition(const Halvex::CameraConfig& config);

    void SetCameraParameters(const Halvex::CameraConfig& config);
    void SetCameraParameters(const CameraConfigData& config);
    /// One physics step of easing, with the angles in degrees.
    void UpdateCamera(const CameraConfigData& config);
    void FitCameraToBounds(const Bounds& bounds);

protected:
    void OnCreate() override;

private:
    Ref<Halvex::Camera> _camera;
    Asset<Halvex::CameraConfig> _cameraConfig;
    Vec3 _targetPositionOrigin;
    /// The point looked at, as eased.
    Vec3 _targetPositionFinal;
    float _polar = 0;
    float _elevation = 0;
    float _radius = 0;
};

}  // namespace Halvex
