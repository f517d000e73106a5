#include "content/Game.h"

#include "content/config/Configuration.h"
#include "content/scenes/GameScenes.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "core/startup/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace Halvex {

Game::Game(const GameOptions& options) : _engine(options) {
    ConfigFinder::Package(LoadConfiguration);
    RegisterScenes();
    Scenes::Get().Load(SceneNames::Loading);
}

Game::~Game() {
    _engine.Clear();
}

bool Game::IsLoading() const {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    return !loading || !loading->HasFinished();
}

}  // namespace Halvex
