#include "gameplay/puck/Puck.h"

#include "core/config/ConfigFinder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Tags.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/props/Obstacle.h"

namespace Halvex {

void Puck::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::Pusher)) Object().SetActive(false);
}

void Puck::OnPhysicsStep() {
    if (_typeOfPuck != PuckType::Hammer) return;
    _rigidbody->AddTorque(Axis::Up * ConfigFinder::Instance()->PlayerConfig()->PuckHammerRotation);
}

void PuckHammer::OnCollisionEnter(const Collision& collision) {
    if (Object().Get<Obstacle>() && collision.OtherBody) collision.OtherBody->SetConstraints({});
}

}  // namespace Halvex
