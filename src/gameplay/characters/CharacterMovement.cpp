/*
 * Gives a runner its velocity on each physics step, either straight from the direction asked for
 * or along a level's spline with eased sideways motion. While the game runs and the runner is
 * alive and not finished, `Drive` comes first and damping second; otherwise damping alone brings
 * it to rest. For the spline kind, `MoveInDirection` only stores a target that `Drive` works
 * towards, and `OnTriggerStay` supplies the track's direction.
 */
#include "gameplay/characters/CharacterMovement.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/device/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineComponents.h"
#include "gameplay/Tags.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/levels/LevelSpline.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

// A tenth of the speed goes per step, so about 35% is left after ten.
constexpr Vec3 HaltingDamping{0.1f};
/// A spline runner closes one over this of the gap to the track's direction.
constexpr float HeadingEasing = 5;

}  // namespace

void CharacterMovement::Reset() {
    _desiredForward = _forward = Axis::Forward;
    _right = Axis::Right;
}

void CharacterMovement::PositionDamping(Vec3 damping) {
    _rigidBody->SetVelocity(_rigidBody->Velocity() * (1.0f - damping));
}

void CharacterMovement::OnCreate() {
    _character = Object().Get<Character>();
    _rigidBody = Object().Get<RigidBody>();
    _playerConfig = ConfigFinder::Instance()->PlayerConfig();
}

void CharacterMovement::SetPlanarVelocity(Vec3 velocity) {
    // The vertical speed stays, so a runner goes on falling while it is steered.
    _rigidBody->SetVelocity({velocity.x, _rigidBody->Velocity().y, velocity.z});
}

float CharacterMovement::RunningSpeed() const {
    return _playerConfig->CrowdSpeed * Clock::StepLength;
}

void CharacterMovement::OnPhysicsStep() {
    const bool onItsWay =
        Service<GameController>::Get()->IsGameInProgress() && _character->Alive() && !_character->LevelComplete();
    if (onItsWay) Drive();
    PositionDamping(onItsWay ? _playerConfig->PositionDamping : HaltingDamping);
}

void CharacterMovementDirectional::MoveInDirection(Vec3 direction) {
    // Without a direction the velocity is left to the damping, so the runner slows down instead of
    // stopping dead.
    if (direction != Vec3(0)) SetPlanarVelocity(direction * RunningSpeed());
}

void CharacterMovementDirectional::Drive() {
    // At rest the last heading stays, as a zero vector has no direction.
    if (_rigidBody->Velocity() != Vec3(0)) _forward = Normalized(_rigidBody->Velocity());
}

void CharacterMovementSpline::MoveInDirection(Vec3 direction) {
    _leftRightMovementTarget = _character->Alive() ? direction.x * _playerConfig->SplineLeftRightSpeed : 0;
}

void CharacterMovementSpline::Reset() {
    CharacterMovement::Reset();
    _leftRightMovement = _leftRightMovementFacing = _leftRightMovementTarget = 0;
}

void CharacterMovementSpline::OnTriggerStay(Collider& other) {
    if (!other.Object().HasTag(Tags::LevelSpline)) return;
    const RigidBody* body = other.AttachedBody();
    const SplineTrigger* trigger = body ? body->Object().Get<SplineTrigger>() : nullptr;
    if (!trigger) return;

    _activeLevelSpline = trigger->LevelSpline();
    const SplineSample sample = _activeLevelSpline->Path().Project(Object().Position());
    // From (0, 0, 1) towards (1, 0, 0) the first step gives (0.2, 0, 0.8), the second (0.36, 0,
    // 0.64).
    _forward += (sample.Forward - _forward) / HeadingEasing;
    _right = sample.Right;
}

void CharacterMovementSpline::Drive() {
    const auto ease = [this](float& value, float easing) {
        // An easing of 250 and steps of 0.02 s give 5, so a fifth of the gap closes. Keep the
        // product at 1 or more: below that the value overshoots.
        value += (_leftRightMovementTarget - value) / (easing * Clock::StepLength);
    };
    ease(_leftRightMovementFacing, _playerConfig->TurningEasing);
    ease(_leftRightMovement, _playerConfig->LeftRightEasing);

    // Only this heading leans into the turn; the velocity below uses the plain `_forward`. The two
    // sideways values share a target but ease at their own pace.
    _desiredForward = _forward + _right * _leftRightMovementFacing * _playerConfig->TurningAmount;
    _desiredForward.y = 0;
    SetPlanarVelocity(_forward * RunningSpeed() + _right * _leftRightMovement);
}

}  // namespace Halvex
