#include "gameplay/run/Resettable.h"

#include "core/Service.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void Resettable::OnEnable() {
    const Ref<GameController> game = Service<GameController>::Get();
    game->OnResetGame.Subscribe(this, &Resettable::Reset);
    game->OnGameBegin.Subscribe(this, &Resettable::OnGameBegin);
}

void Resettable::OnDisable() {
    const Ref<GameController> game = Service<GameController>::Get();
    if (!game) return;
    game->OnResetGame.Unsubscribe(this);
    game->OnGameBegin.Unsubscribe(this);
}

}  // namespace Halvex
