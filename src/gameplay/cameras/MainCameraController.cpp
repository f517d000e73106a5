/*
 * Aims the camera at the grid creator's object on each physics step, with a configuration chosen
 * from the state of the game and of the player's own runner. The target is set before
 * `UpdateCamera`, which reads it.
 */
#include "gameplay/cameras/MainCameraController.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void MainCameraController::OnPhysicsStep() {
    SetTargetPosition(Service<GameController>::Get()->GridCreator()->Object().Position());
    const auto configData = CameraConfigData::Of(ConfigForRunState());
    SetCameraParameters(configData);
    UpdateCamera(configData);
}

const CameraConfig& MainCameraController::ConfigForRunState() const {
    const Ref<GameController> game = Service<GameController>::Get();
    if (!game->IsGameInProgress() && !game->IsLevelFailed()) return *_cameraMainMenuConfig;
    // Tested before failure, so a runner that has finished keeps this view even if the level
    // counts as failed.
    if (Service<PlayerController>::Get()->Character().LevelComplete()) return *_levelCompleteConfig;
    return game->IsLevelFailed() ? *_levelFailedConfig : *_inGameCameraConfig;
}

}  // namespace Halvex
