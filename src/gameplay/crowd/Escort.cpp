#include "gameplay/crowd/Escort.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void Escort::OnPhysicsStep() {
    const Ref<GameController> game = Service<GameController>::Get();
    if (!game->IsAdvancing()) return;
    const float goal = std::clamp(game->GridCreator()->Object().Position().x + _offset, -_halfWidth, _halfWidth);
    Ref(Object().Get<Character>())->MoveInDirection({goal - Object().Position().x, 0, 0});
}

}  // namespace Halvex
