/*
 * Works out a joint's pivot and rest rotation in the connected object's space when it is enabled,
 * from where both objects then stand, and reports its changes to the physics world.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void Joint::OnEnable() {
    const Pose& connected = _settings.ConnectedBody->Object().WorldPose();
    _connectedAnchor = connected.InverseTransformPoint(Object().WorldPose().TransformPoint(_settings.Anchor));
    _restRotation = _settings.RestRotation.value_or(glm::conjugate(connected.Rotation) * Object().Rotation());
    Physics::Get().NoteChange(*this);
}

void Joint::OnDisable() {
    Physics::Get().NoteChange(*this);
}

}  // namespace Halvex
