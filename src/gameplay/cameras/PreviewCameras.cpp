/*
 * Orbits an object round the world's origin and runs a depth wave through a screen effect, both by
 * frame time.
 */
#include "gameplay/cameras/PreviewCameras.h"

#include "engine/device/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float OrbitDegreesPerSecond = 75;

}  // namespace

void CameraMovement::OnUpdate() {
    const Quat turn = AngleAxis(OrbitDegreesPerSecond * Clock::DeltaTime(), Axis::Up);
    // Position and rotation get the same turn, so the object keeps its angle to the centre.
    // Normalising stops rounding errors from adding up.
    Object().SetPositionAndRotation(turn * Object().Position(), glm::normalize(turn * Object().Rotation()));
}

void CameraShowDepthDebug::OnStart() {
    Ref(Object().Get<Camera>())->Effect = postprocessMaterial;
}

void CameraShowDepthDebug::OnUpdate() {
    // Switching the wave off sends it back to 0, where the next one starts.
    waveDistance = waveActive ? waveDistance + waveSpeed * Clock::DeltaTime() : 0;
    if (postprocessMaterial) postprocessMaterial->SetValue("_WaveDistance", waveDistance);
}

}  // namespace Halvex
