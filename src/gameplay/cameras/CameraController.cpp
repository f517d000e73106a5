/*
 * Computes where a camera stands on a sphere round its target, and either puts it there at once or
 * closes part of the gap on each physics step. `SetTargetPosition` has to come first, since the
 * offsets are added to that point. The eased orbit and look-at point live on between steps, and
 * `MoveToFinalPosition` does not touch them.
 */
#include "gameplay/cameras/CameraController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/device/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/cameras/SphericalCoordinates.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterMovement.h"
#include "gameplay/crowd/PlayerController.h"

namespace Halvex {
namespace {

constexpr float SnappingDivisor = 0.01f;

// A divisor of 5 takes 0 towards 10 as 2, then 3.6. A divisor of 1 arrives at once, and so does
// anything up to `SnappingDivisor`, which also keeps 0 out of the division.
float Eased(float current, float goal, float divisor) {
    return divisor <= SnappingDivisor ? goal : current + (goal - current) / divisor;
}

float PolarGoal(const CameraConfigData& config) {
    if (!config.RotateToCharacterDirection) return config.Polar;
    const Vec3 direction = Service<PlayerController>::Get()->Character().CharacterMovement()->Forward();
    // For a runner heading along `Axis::Forward` the signed angle is 0, so a `Polar` of -90 gives
    // 0 + 90 - 180 = -90, which is behind it.
    return -SignedAngle(Axis::Forward, direction, Axis::Up) - config.Polar - 180;
}

}  // namespace

Vec3 CameraController::GetTargetPosition(const Halvex::CameraConfig& config) const {
    return _targetPositionOrigin + config.TargetOffset;
}

Vec3 CameraController::GetTargetPosition(const CameraConfigData& config) const {
    return _targetPositionOrigin + config.TargetOffset;
}

Vec3 CameraController::GetFinalPosition(const Halvex::CameraConfig& config) const {
    return SphericalCoordinates::SphericalToCartesian(config.Radius, config.Polar, config.Elevation) +
           GetTargetPosition(config) + config.PositionOffet;
}

void CameraController::MoveToFinalPosition(const Halvex::CameraConfig& config) {
    Object().SetPosition(GetFinalPosition(config));
    Object().LookAt(GetTargetPosition(config));
}

void CameraController::SetCameraParameters(const Halvex::CameraConfig& config) {
    SetCameraParameters(CameraConfigData::Of(config));
}

void CameraController::SetCameraParameters(const CameraConfigData& config) {
    _camera->FieldOfView = config.FOV;
    _camera->Orthographic = config.Orthographic;
    _camera->OrthographicHalfHeight = config.OrthSize;
}

void CameraController::UpdateCamera(const CameraConfigData& config) {
    _polar = Eased(_polar, PolarGoal(config), config.PolarEasing);
    _elevation = Eased(_elevation, config.Elevation, config.ElevationEasing);
    _radius = Eased(_radius, config.Radius, config.RadiusEasing);

    const auto approach = [&config](Vec3 from, Vec3 to) {
        // With steps of 0.02 s and a dampner of 0.1 this closes a fifth of the gap. While `Easing`
        // is on, no axis of the dampner may be 0.
        return config.Easing ? from + Clock::StepLength * (to - from) / config.EasingDampner : to;
    };
    const Vec3 target = GetTargetPosition(config);
    const Vec3 offset = SphericalCoordinates::SphericalToCartesian(_radius, Radians(_polar), Radians(_elevation));
    Object().SetPosition(approach(Object().Position(), target + offset));
    // Kept up even while `LookAtEasing` is off, so that turning it on does not start from a stale
    // point.
    _targetPositionFinal = approach(_targetPositionFinal, target);
    Object().LookAt(config.LookAtEasing ? _targetPositionFinal : target);
}

void CameraController::FitCameraToBounds(const Bounds& bounds) {
    const float largest = std::max({bounds.Extents.x, bounds.Extents.y, bounds.Extents.z});
    // A largest extent of 2 at a 90° field of view gives 1 + 2 / 1 = 3. The rotation stays; the
    // camera only backs off along its view.
    const float distance = largest / 2 + largest / std::tan(Radians(_camera->FieldOfView / 2));
    Object().SetPosition(bounds.Center - Object().Forward() * distance);
}

void CameraController::OnCreate() {
    _camera = Object().Get<Halvex::Camera>();
    _cameraConfig = ConfigFinder::Instance()->CameraConfig();
}

}  // namespace Halvex
