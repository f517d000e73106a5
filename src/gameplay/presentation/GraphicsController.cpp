/*
 * Applies a graphics configuration to the renderer's environment and the main camera. The default
 * one is applied at start, and each game reset applies that of the active map. The sun is not
 * touched here: `Map::SetLighting` reads the active configuration when it is called.
 */
#include "gameplay/presentation/GraphicsController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/config/GraphicsConfig.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Map.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr float FarPlaneBeyondFog = 10;

}  // namespace

void GraphicsController::UpdateGraphicsSettings(const Asset<GraphicsConfig>& config) {
    // A map without its own configuration ends here, which keeps the last one in force.
    if (!config) return;
    _activeGraphicsConfig = config;

    Environment& environment = Renderer::Get().Environment;
    environment.Ambient = config->AmbiantColor;
    environment.Fog = {.Enabled = config->Fog,
                       .Start = config->FogStart,
                       .End = config->FogEnd,
                       .High = config->FogColorHighDefault,
                       .Low = config->FogColorLowDefault,
                       .Center = config->FogCenterDefault,
                       .VerticalStart = config->FogVerticalStart,
                       .VerticalDistance = config->FogVerticalDistance,
                       .FromSky = _camera && config->Skybox};
    // Without a camera only the ambient light and the fog are set, and the fog does not take its
    // colour from the sky.
    if (!_camera) return;

    environment.Sky = config->Skybox ? config->SkyboxMatDefault : nullptr;
    // Without a skybox the previous reflections stay.
    if (config->Skybox) environment.Reflections = config->SkyboxCubemapDefault;
    _camera->Clear = config->Skybox ? ClearMode::Sky : ClearMode::SolidColor;
    _camera->Background = config->FogColorHighDefault;
    // Fog that ends at 100 gives a far plane of 110, so that things are fully fogged before they
    // are cut off.
    _camera->FarPlane = config->FogEnd + FarPlaneBeyondFog;
}

void GraphicsController::OnCreate() {
    // The first controller keeps the service; a later one does not replace it.
    if (!Service<GraphicsController>::Exists()) Service<GraphicsController>::Register(this);
}

void GraphicsController::OnStart() {
    if (const Ref<GameController> game = Service<GameController>::Get()) {
        game->OnResetGame.Subscribe(this, &GraphicsController::OnReset);
        // The camera has to be found before the update below, which would otherwise skip the sky
        // and the camera's settings.
        if (game->CameraController()) _camera = game->CameraController()->Camera();
    }
    UpdateGraphicsSettings(ConfigFinder::Instance()->DefaultGraphicsConfig());
}

void GraphicsController::OnDestroy() {
    Service<GraphicsController>::Unregister(this, false);
}

void GraphicsController::OnReset() {
    if (const Ref<Map> map = Service<LevelController>::Get()->ActiveMap()) UpdateGraphicsSettings(map->VisualsConfig());
}

}  // namespace Halvex
