/*
 * Switches one level's objects on and off, and gathers its markers anew on each activation.
 * Activate shows the level, calls LocateObjects, and then gives the AIStart at each index to the
 * AI controller of the same index, so the controllers that AIManager holds can serve one level
 * after another.
 */
#include "gameplay/levels/Level.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/ai/AIStart.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/props/Collectable.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

template <class Marker>
void LocateSingle(SceneObject& level, std::string_view what, Ref<Marker>& marker) {
    const std::vector<Marker*> found = level.GetAllInChildren<Marker>();
    if (found.size() == 1) {
        marker = found.front();
    } else {
        Log::Error("Problem locating {0}! '{1}' found, which is either to little or to many", what, found.size());
    }
}

}  // namespace

void Level::Initiate() {
    if (!_active) Object().SetActive(false);
    Service<GameController>::Get()->OnResetGame.Subscribe(this, &Level::OnReset);
}

void Level::Activate() {
    Log::Info("Level activated");
    Object().SetActive(true);
    _active = true;
    // Fills in the starts that the loop below goes through, so it has to come first.
    LocateObjects();

    const Ref<AIManager> aiManager = Service<AIManager>::Get();
    // Without an AIManager the level is still activated, only without its runners.
    if (!aiManager) return;
    for (size_t i = 0; i < _aiStarts.size(); ++i) aiManager->GetOrCreateAIController(i).Init(*_aiStarts[i]);
    // A level with three starts uses controllers 0 to 2; those from 3 on may be left from a level
    // with more.
    aiManager->HideFrom(_aiStarts.size());
}

void Level::Deactivate() {
    Object().SetActive(false);
}

void Level::LocateObjects() {
    LocateSingle(Object(), "finish lines", _finishLine);
    const std::vector<AIStart*> aiStarts = Object().GetAllInChildren<AIStart>();
    _aiStarts.assign(aiStarts.begin(), aiStarts.end());
    LocateSingle(Object(), "playerstart", _playerStart);
    _totalCollectables = static_cast<int>(Object().GetAllInChildren<Collectable>().size());
}

}  // namespace Halvex
