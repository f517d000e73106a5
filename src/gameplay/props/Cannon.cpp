/*
 * Fires pooled shots on a timer and returns each to the pool after its lifetime. Fire places a
 * shot, sets its velocities and starts its RePooler, which waits, shrinks the object and switches
 * it off. Switching off is what returns it, so a shot disabled early goes back by the same path.
 */
#include "gameplay/props/Cannon.h"

#include "engine/physics/RigidBody.h"
#include "engine/routine/StepWait.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace Halvex {
namespace {

constexpr float ShrinkSeconds = 0.5f;

}  // namespace

Routine Cannon::FireRoutine() {
    while (true) {
        co_await SecondsOfSteps(_fireRate);
        Fire();
    }
}

void Cannon::Fire() {
    if (!_prefabToFire) return;
    // Beside the cannon, so that a shot goes when its level does.
    SceneObject& shot = ObjectPool::Get().Spawn(_prefabToFire, *Object().Parent());
    shot.SetPositionAndRotation(Object().Position(), LookRotation(Object().Forward()));
    shot.SkipInterpolation();

    const Ref<RigidBody> body = shot.Get<RigidBody>();
    body->SetVelocity(Object().Forward() * _fireSpeed);
    // A reused body may still carry the spin of its last flight.
    body->SetAngularVelocity({});
    shot.GetOrAdd<RePooler>().RePool(_objectLifetime);
}

void RePooler::OnDisable() {
    // A shrink that was cut short must not go on scaling an object that is back in the pool.
    KillTweens(Object());
    ObjectPool::Get().Return(Object());
}

Routine RePooler::ShrinkRoutine(float delay) {
    co_await SecondsOfSteps(delay);
    TweenScale(Object(), 0, ShrinkSeconds).WithEase(Ease::InQuad).InPhysicsSteps().OnComplete({this, [this] {
                                                                                                   Object().SetActive(
                                                                                                       false);
                                                                                               }});
}

}  // namespace Halvex
