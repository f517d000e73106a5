#include "gameplay/puck/PuckController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/puck/Puck.h"

namespace Halvex {
namespace {

/// The share of the screen, from the bottom, in which the pointer sends the puck nowhere forwards.
constexpr float DeadBand = 0.2f;

const PlayerConfig& Config() {
    return *ConfigFinder::Instance()->PlayerConfig();
}

Vec3 PlayerPosition() {
    return Service<PlayerController>::Get()->Character().Object().Position();
}

}  // namespace

Vec3 PuckController::GetPosition() const {
    if (!InputHandler::IsTouching()) return {};
    const Vec2 viewport = InputHandler::GetTouchPosition() / Vec2(_camera->PixelSize());
    return {(viewport.x - 0.5f) * Config().xMultiplier, 0, Clamp01(viewport.y - DeadBand) * Config().zMultiplier};
}

void PuckController::Reset() {
    _puck->Object().SetActive(true);
    Object().SetPosition(PlayerPosition() + Config().OffsetFromPlayer);
    _puck->Rigidbody().Stop();
}

void PuckController::OnCreate() {
    Service<PuckController>::Register(this);
}

void PuckController::OnPhysicsStep() {
    RigidBody& body = _puck->Rigidbody();
    body.SetMaxAngularSpeed(static_cast<float>(Config().PuckMaxAngularRotation));
    if (_puck->Object().Position().z <= PlayerPosition().z) return;

    const Vec2 steering = Vec2(_inputHandler->Horizontal(), _inputHandler->Vertical()) * Config().MovementSpeed;
    body.SetVelocity({steering.x, body.Velocity().y, steering.y});
}

void PuckController::OnDestroy() {
    Service<PuckController>::Unregister(this, true);
}

}  // namespace Halvex
