#include "gameplay/props/Cannon.h"

#include "engine/device/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace Halvex {
namespace {

constexpr float ShrinkSeconds = 0.5f;

}  // namespace

Routine Cannon::FireRoutine() {
    // By the clock, since waits that each ran to the end of a frame would make the rhythm depend on the frame rate.
    for (double due = Clock::ExactTime() + _fireRate;; due += _fireRate) {
        co_await Seconds(static_cast<float>(due - Clock::ExactTime()));
        Fire();
    }
}

void Cannon::Fire() {
    if (!_prefabToFire) return;
    // Beside the cannon, so that a shot goes when its level does.
    SceneObject& shot = ObjectPool::Get().Spawn(_prefabToFire, *Object().Parent());
    shot.SetPositionAndRotation(Object().Position(), LookRotation(Object().Forward()));

    const Ref<RigidBody> body = shot.Get<RigidBody>();
    body->SetVelocity(Object().Forward() * _fireSpeed);
    body->SetAngularVelocity({});
    shot.GetOrAdd<RePooler>().RePool(_objectLifetime);
}

void RePooler::OnDisable() {
    KillTweens(Object());
    ObjectPool::Get().Return(Object());
}

Routine RePooler::ShrinkRoutine(float delay) {
    co_await Seconds(delay);
    TweenScale(Object(), 0, ShrinkSeconds).WithEase(Ease::InQuad).OnComplete({this, [this] {
                                                                                  Object().SetActive(false);
                                                                              }});
}

}  // namespace Halvex
