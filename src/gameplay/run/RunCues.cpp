#include "gameplay/run/RunCues.h"

#include "core/Service.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void RunCues::Reset() {
    _won = _failed = false;
    _onReset();
}

void RunCues::OnUpdate() {
    const Ref<GameController> game = Service<GameController>::Get();
    if (game->IsLevelWon() && !std::exchange(_won, true)) _onWin();
    if (game->IsLevelFailed() && !std::exchange(_failed, true)) _onFail();
}

}  // namespace Halvex
