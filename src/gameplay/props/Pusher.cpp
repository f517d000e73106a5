#include "gameplay/props/Pusher.h"

#include "core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Tags.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void Pusher::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tags::PusherBounds)) return;
    _rigidbody->SetConstraints({});
    const Ref<GameController> game = Service<GameController>::Get();
    game->SetIsPushing(false);
    game->LevelComplete();
}

}  // namespace Halvex
