/*
 * Draws the zone strip from scratch on each `Init`, taking the level and map from the controllers
 * and keeping no state of its own.
 */
#include "ui/run/ZoneProgressViewModel.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Map.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void ZoneViewModel::SetComplete(bool complete) {
    _completeImage->SetActive(complete);
}

void ZoneViewModel::SetCurrent(bool current) {
    _currentImage->SetActive(current);
}

void ZoneProgressViewModel::Init() {
    const LevelController& levels = *Service<LevelController>::Get();
    const int64_t zone = levels.ZoneIndexFromLevel(Service<GameController>::Get()->Level());
    // Zone indices count from zero: index 3 shows as 4, with 5 next.
    _currentZone->SetNumber(zone + 1);
    _nextZone->SetNumber(zone + 2);

    const int levelsInMap = levels.ActiveMap() ? levels.ActiveMap()->LevelsInMap() : 0;
    for (int i = 0; i < std::ssize(_zoneViewModels); ++i) {
        ZoneViewModel& mark = *_zoneViewModels[i];
        mark.Object().SetActive(i < levelsInMap);
        // With five levels and a map index of 2, marks 0 to 2 are complete, 3 and 4 are shown
        // unfilled, and the rest are hidden.
        mark.SetComplete(i < levelsInMap && i <= levels.MapLevelIndex());
        mark.SetCurrent(false);
    }
}

}  // namespace Halvex
