/*
 * Moves decorative objects in four independent ways: a random throw, a springy entrance, a steady
 * turn and a turn by dragging. SimpleRotate hears both the frame and the physics step but acts on
 * just one of them, chosen by its flag. Rotate3DObject casts a ray when the pointer goes down,
 * then follows the pointer until it is let go.
 */
#include "gameplay/props/Ornaments.h"

#include "core/Service.h"
#include "engine/Chance.h"
#include "engine/device/Clock.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr float ThrowAcceleration = 100;
constexpr float SpinAcceleration = 150;

constexpr float PopScale = 0.5f;
constexpr float PopSeconds = 0.6f;

constexpr float PointerUnitsPerPixel = 0.1f;

}  // namespace

void RandomForce::OnEnable() {
    const Ref<RigidBody> body = Object().Get<RigidBody>();
    // Nothing that is thrown about touches play, so it must not use up play's luck either.
    Random& random = Chance::ForEffects();
    Vec3 direction = random.InsideUnitSphere();
    // A downward direction is flattened and not mirrored: (0.3, -0.6, 0.2) becomes (0.3, 0, 0.2).
    direction.y = Clamp01(direction.y);
    body->AddForce(direction * ThrowAcceleration, ForceMode::Acceleration);
    body->AddTorque(random.InsideUnitSphere() * SpinAcceleration, ForceMode::Acceleration);
}

void Crown::PopIn() {
    Object().SetLocalScale(PopScale);
    TweenScale(Object(), 1, PopSeconds).WithEase(Ease::OutElastic);
}

void SimpleRotate::OnPhysicsStep() {
    if (_inPhysicsSteps) Rotate();
}

void SimpleRotate::OnUpdate() {
    if (!_inPhysicsSteps) Rotate();
}

void SimpleRotate::Rotate() {
    const Quat turn = Euler(rotateVector * Clock::DeltaTime());
    // A turn multiplied on the right is about the object's own axes, and one on the left is about
    // the world's. Normalizing stops rounding errors from building up over many small turns.
    if (rotateSpace == spaceEnum::Local) {
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
    } else {
        Object().SetRotation(glm::normalize(turn * Object().Rotation()));
    }
}

void Rotate3DObject::Restart() {
    Object().SetRotation({});
}

void Rotate3DObject::OnUpdate() {
    const Input& input = Input::Get();
    // Only a press tests the collider. A drag that began on the object goes on when the pointer
    // slides off it, and one that began elsewhere never takes hold. This is tracked even while the
    // component is not active.
    _dragged = input.PointerPressed() ? IsUnderPointer() : _dragged && input.PointerHeld();
    if (!_dragged || !active) return;

    // At the default speed, a pointer delta of 40 turns the object by 40 * 0.1 * 0.75 = 3 degrees.
    const Vec2 degrees = input.PointerDelta() * PointerUnitsPerPixel * rotationSpeed;
    const Quat turn = AngleAxis(degrees.x, -Axis::Up) * AngleAxis(degrees.y, Axis::Right);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

bool Rotate3DObject::IsUnderPointer() const {
    const Camera& camera = Service<GameController>::Get()->CameraController()->Camera();
    // The ray joins the points under the pointer on the near and far planes, so it covers the
    // whole depth that the camera sees.
    const Vec3 near = camera.ScreenToWorld({Input::Get().PointerPosition(), camera.NearPlane});
    const Vec3 far = camera.ScreenToWorld({Input::Get().PointerPosition(), camera.FarPlane});
    const auto hit = Physics::Get().CastRay(near, far - near, glm::distance(near, far));
    // The collider must sit on this very object, so a hit on a child object does not count.
    return hit && &hit->Collider.Object() == &Object();
}

}  // namespace Halvex
