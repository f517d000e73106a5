#pragma once

#include "base/Math.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Character;
class LevelSpline;
class RigidBody;
struct PlayerConfig;

/// Base of the ways in which a `Character` moves. Once it is dead or the run is over, it slides to a halt.
class CharacterMovement : public Component {
public:
    virtual void MoveInDirection(Vec3 /*direction*/) {}
    /// Forgets the steering of the last run.
    virtual void Reset();
    /// Takes that share off each axis of the velocity.
    void PositionDamping(Vec3 damping);

    Vec3 DesiredForward() const { return _desiredForward; }
    Vec3 Forward() const { return _forward; }
    Vec3 Right() const { return _right; }

protected:
    void OnCreate() override;
    /// One physics step of a runner that is alive and on its way.
    virtual void Drive() {}

    /// Leaves the fall alone.
    void SetPlanarVelocity(Vec3 velocity);
    /// In units a second.
    float RunningSpeed() const;

    Vec3 _desiredForward = Axis::Forward;
    Vec3 _forward = Axis::Forward;
    Vec3 _right = Axis::Right;
    Ref<Character> _character;
    Ref<RigidBody> _rigidBody;
    Asset<PlayerConfig> _playerConfig;

private:
    void OnPhysicsStep() override;
};

/// Goes where it is sent, and the faster the longer the direction is.
class CharacterMovementDirectional : public CharacterMovement {
public:
    void MoveInDirection(Vec3 direction) override;

private:
    void Drive() override;
};

/// Runs along the level's spline by itself, and takes a direction only as a sideways drift.
class CharacterMovementSpline : public CharacterMovement {
public:
    void MoveInDirection(Vec3 direction) override;
    void Reset() override;
    void OnTriggerStay(Collider& other) override;

    const Ref<LevelSpline>& ActiveLevelSpline() const { return _activeLevelSpline; }

private:
    void Drive() override;

    Ref<LevelSpline> _activeLevelSpline;
    float _leftRightMovement = 0;
    float _leftRightMovementFacing = 0;
    float _leftRightMovementTarget = 0;
};

}  // namespace Halvex
