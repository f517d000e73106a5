/*
 * Holds a body still until the crowd's grid comes near, and lets it be copied. Each physics step
 * clears the velocities until the grid is less than 30 units away, and from then on leaves the
 * body to physics until Reset. Reset destroys a clone, but gives an original back the constraints
 * and tint that OnCreate recorded.
 */
#include "gameplay/props/Obstacle.h"

#include "core/Service.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr float WakingDistance = 30;

}  // namespace

Obstacle& Obstacle::CopyAt(Vec3 position) const {
    const auto place = [&](SceneObject& object) {
        object.SetPositionAndRotation(position, Object().Rotation());
        object.SkipInterpolation();
    };
    Obstacle& copy = *Ref(Object().Template().Instantiate(*Object().Parent(), place).Get<Obstacle>());
    // A copy left inactive would have its velocity cleared at its next physics step, and with it
    // any push it was given.
    copy._isActive = _isActive;
    copy._meshRenderer->Tint = _meshRenderer->Tint;
    copy._rigidbody->SetConstraints(_rigidbody->Constraints());
    return copy;
}

void Obstacle::Reset() {
    if (_isClone) {
        Object().Destroy();
        return;
    }
    _rigidbody->Stop();
    _rigidbody->SetConstraints(_originalConstraints);
    _meshRenderer->Tint = _originalColor;
    _hasGoneThroughGate = _isActive = false;
}

void Obstacle::OnCreate() {
    if (!_meshRenderer) _meshRenderer = Object().Get<Halvex::MeshRenderer>();
    if (!_rigidbody) _rigidbody = Object().Get<RigidBody>();
    _originalConstraints = _rigidbody->Constraints();
    _originalColor = _meshRenderer->Tint;
}

void Obstacle::OnPhysicsStep() {
    if (_isActive) return;
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    const Vec3 anchor = Service<GameController>::Get()->GridCreator()->Object().Position();
    // Measured after the velocities are cleared, so the body starts from rest when it wakes.
    _isActive = glm::distance(Object().Position(), anchor) < WakingDistance;
}

void Obstacle::OnGameBegin() {
    _isClone = false;
    _rigidbody->SetConstraints({});
}

}  // namespace Halvex
