/*
 * Resets the zone display and level bar when the run screen is shown, then feeds the bar the
 * player's progress each frame while a game is on.
 */
#include "ui/run/InGameViewModel.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/run/GameController.h"
#include "ui/run/LevelProgressBar.h"
#include "ui/run/ZoneProgressViewModel.h"

namespace Halvex {

void InGameViewModel::OnShow() {
    ViewModel::OnShow();
    if (_zoneProgressViewModel) _zoneProgressViewModel->Init();
    if (_levelProgressBar) _levelProgressBar->Init();
}

void InGameViewModel::OnUpdate() {
    if (!Service<GameController>::Get()->IsGameInProgress() || !_levelProgressBar) return;
    const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel();
    // Both ends of the level are needed to measure it; without them the bar keeps its last target.
    if (!level || !level->PlayerStart() || !level->FinishLine()) return;

    const Vec3 finish = level->FinishLine()->Object().Position();
    const float length = glm::distance(level->PlayerStart()->Object().Position(), finish);
    const float left = glm::distance(Service<PlayerController>::Get()->Character().Object().Position(), finish);
    // Measured in a straight line to the finish: with 200 from start to finish and 50 left, the
    // progress is 0.75. Start and finish in the same place count as done, which avoids dividing by
    // zero.
    _levelProgressBar->SetProgress(length > 0 ? 1 - left / length : 1);
}

}  // namespace Halvex
