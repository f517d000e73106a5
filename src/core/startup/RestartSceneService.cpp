/*
 * Waits until the restart scene is the only one left, pauses briefly, loads the first scene again
 * and passes the restart's reason to its new `LoadingController`.
 */
#include "core/startup/RestartSceneService.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "core/startup/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace Halvex {

void RestartSceneService::OnCreate() {
    Service<RestartSceneService>::Register(this);
}

void RestartSceneService::OnUpdate() {
    // The count stays at 1 during the pause, so without the flag each frame would start another
    // reload.
    if (_reloading || Scenes::Get().Count() != 1) return;
    _reloading = true;
    StartRoutine(ReloadRoutine());
}

void RestartSceneService::OnDestroy() {
    Service<RestartSceneService>::Unregister(this, true);
}

Routine RestartSceneService::ReloadRoutine() {
    _waiting = true;
    co_await Seconds(0.5f);
    _waiting = false;
    co_await Scenes::Get().Load(SceneNames::Loading);
    co_await Until(Service<LoadingController>::Exists);

    Service<LoadingController>::Get()->SetReloadReason(_reloadGameReason);
    Log::Info("Game restart reason: {}", EnumName(_reloadGameReason));
    // Comes last, as it removes this component's own scene.
    Scenes::Get().Unload(SceneNames::Restart);
}

}  // namespace Halvex
