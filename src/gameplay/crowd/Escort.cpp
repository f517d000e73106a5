#include "gameplay/crowd/Escort.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

/// It steers no harder for being further than this from its place, as when the edge of its lane holds it back.
constexpr float FullLock = 2;

}  // namespace

void Escort::OnPhysicsStep() {
    const Ref<GameController> game = Service<GameController>::Get();
    if (!game->IsAdvancing()) return;
    const float goal = game->GridCreator()->Object().Position().x + _offset;
    Ref(Object().Get<Character>())
        ->MoveInDirection({std::clamp(goal - Object().Position().x, -FullLock, FullLock), 0, 0});
}

}  // namespace Halvex
