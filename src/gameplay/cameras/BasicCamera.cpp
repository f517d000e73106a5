/*
 * Keeps a rig at its orbit offset from the target point and turns the camera on the child towards
 * that point plus `TargetOffset`.
 */
#include "gameplay/cameras/BasicCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/cameras/CameraConfig.h"
#include "gameplay/cameras/SphericalCoordinates.h"

namespace Halvex {

void BasicCamera::SetTarget(Vec3 point) {
    _targetPostion = point;
    Object().LookAt(point);
}

void BasicCamera::OnUpdate() {
    // Without a config the rig keeps its place, and only `SetTarget` turns it.
    if (!_cameraConfig) return;
    const CameraConfig& config = *_cameraConfig;
    const SphericalCoordinates orbit{config.Radius, Radians(config.Polar), Radians(config.Elevation)};
    Object().SetPosition(_targetPostion + orbit.ToCartesian());
    _camera->Object().LookAt(_targetPostion + config.TargetOffset);
}

}  // namespace Halvex
