#include "engine/render/CameraShake.h"

#include "engine/device/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// In radians a second, and unrelated to one another, so that the path never looks like a loop.
constexpr Vec3 Frequencies{71, 89, 53};

}  // namespace

void CameraShake::ShakeAll() {
    for (const Camera* camera : Renderer::Get().Cameras()) {
        if (auto* shake = camera->Object().Get<CameraShake>()) shake->Shake();
    }
}

Pose CameraShake::Offset() const {
    if (!IsShaking()) return {};
    const Vec3 swing = glm::sin(Frequencies * Clock::Time()) * (_remaining / Duration);
    return {Vec3(swing.x, swing.y, 0) * Distance, Euler(0, 0, swing.z * Roll)};
}

void CameraShake::OnUpdate() {
    _remaining = std::max(_remaining - Clock::DeltaTime(), 0.0f);
}

}  // namespace Halvex
