/*
 * Tells the physics world when a collider is switched on or off, and names its body too, since the
 * body's shape is made of its colliders.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

RigidBody* Collider::AttachedBody() const {
    return Object().GetInParents<RigidBody>();
}

void Collider::OnEnable() {
    NoteChange();
}

void Collider::OnDisable() {
    NoteChange();
}

void Collider::NoteChange() {
    Physics::Get().NoteChange(*this);
    if (RigidBody* body = AttachedBody()) Physics::Get().NoteChange(*body);
}

}  // namespace Halvex
