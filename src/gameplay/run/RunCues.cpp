#include "gameplay/run/RunCues.h"

#include "core/Service.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void RunCues::Reset() {
    _won = false;
    _onReset();
}

void RunCues::OnUpdate() {
    if (Service<GameController>::Get()->IsLevelWon() && !std::exchange(_won, true)) _onWin();
}

}  // namespace Halvex
