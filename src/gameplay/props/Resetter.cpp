#include "gameplay/props/Resetter.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void Resetter::Reset() {
    Object().SetPositionAndRotation(_initalPosition, _initalRotation);
    Object().SetLocalScale(_initialScale);
    if (auto* body = Object().Get<RigidBody>()) body->Stop();
}

void Resetter::OnCreate() {
    _initalPosition = Object().Position();
    _initalRotation = Object().Rotation();
    _initialScale = Object().LocalScale();
}

}  // namespace Halvex
