/*
 * Keeps a local pose and derives two cached poses from it through the parents: the world pose and
 * the pose to draw. Setters go through Change, which marks both caches stale here and below; they
 * are worked out again only when read. World setters first convert to the parent's space.
 */
#include "engine/scene/Transform.h"

#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

Pose Blend(const Pose& from, const Pose& to, float t) {
    // One step turns so little that a straight blend is as good as a spherical one.
    const float side = glm::dot(from.Rotation, to.Rotation) < 0 ? -1.0f : 1.0f;
    // A quaternion and its negative are the same rotation, so `side` picks the sign that turns the
    // short way. The weighted sum is shorter than unit length, hence the normalize.
    return {Lerp(from.Position, to.Position, t), glm::normalize(from.Rotation * (side * (1 - t)) + to.Rotation * t),
            Lerp(from.Scale, to.Scale, t)};
}

}  // namespace

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->WorldPose().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parentTransform ? glm::conjugate(_parentTransform->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Pose& Transform::DrawPose() const {
    if (Clock::InPhysicsStep()) return WorldPose();

    // The sum rises whenever the blend changes: with each frame, and again after the frame's steps.
    const int64_t now = Clock::FrameCount() + Clock::StepCount();
    if (_drawnAt != now) {
        // Only a move in the latest step is blended: if x went from 0 to 2 in it and the blend is
        // 0.25, 0.5 is drawn.
        _drawn = _movedInStep == Clock::StepCount() ? Blend(_localBeforeStep, _local, Clock::StepBlend()) : _local;
        if (_parentTransform) _drawn = _parentTransform->DrawPose() * _drawn;
        _drawnAt = now;
    }
    return _drawn;
}

void Transform::SkipInterpolation() {
    // Call this after the move: the first Change of a step overwrites this pose with the one
    // before the move.
    _localBeforeStep = _local;
    MarkStale();
}

void Transform::SetParentTransform(const Transform* parent) {
    _parentTransform = parent;
    _movedInStep = Never;
    MarkStale();
}

void Transform::MarkStale() {
    // A stale world pose alone is not enough to stop, because DrawPose can freshen the drawn poses
    // below without touching the world ones.
    if (_worldIsStale && _drawnAt == Never) return;
    _worldIsStale = true;
    _drawnAt = Never;
    ++_poseVersion;
    for (const auto& child : static_cast<SceneObject*>(this)->Children()) child->MarkStale();
}

Pose& Transform::Change() {
    if (!Clock::InPhysicsStep()) {
        _movedInStep = Never;
    } else if (_movedInStep != Clock::StepCount()) {
        _movedInStep = Clock::StepCount();
        // Saved at the first move of a step only, so several moves in one step blend from where
        // the step began.
        _localBeforeStep = _local;
    }
    MarkStale();
    return _local;
}

void Transform::RefreshWorld() const {
    _world = _parentTransform ? _parentTransform->WorldPose() * _local : _local;
    _worldIsStale = false;
}

}  // namespace Halvex
