/*
 * Gathers a map's levels, aims the sun for it, and switches from one level to another. `Initiate`
 * has to run before `ActivateLevel`, which refuses to work until the map is marked active. The
 * lighting is worked out from configurations on each call, so it can be applied again when one of
 * them changes.
 */
#include "gameplay/levels/Map.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/config/GraphicsConfig.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/levels/Level.h"
#include "gameplay/presentation/GraphicsController.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void Map::Initiate(Asset<Halvex::MapConfig> mapConfig) {
    _levels.clear();
    for (const auto& child : Object().Children()) {
        // Direct children without a `Level` are skipped, so a level's index counts levels and not
        // children.
        if (Level* level = child->Get<Level>()) _levels.emplace_back(level)->Initiate();
    }
    // Has to be stored before `SetLighting`, which may take the sun's angles from it.
    _mapConfig = std::move(mapConfig);
    _MapActive = true;
    SetLighting();
}

void Map::SetLighting() const {
    Light& sun = *Service<GameController>::Get()->DirectionalLight();
    const auto aim = [&sun](Vec3 angles, float intensity) {
        sun.Object().SetRotation(Euler(angles));
        sun.Intensity = intensity;
    };

    const Asset<GraphicsConfig> graphics = Service<GraphicsController>::Get()->ActiveGraphicsConfig();
    if (graphics && graphics->LightingOveride) {
        aim(graphics->LightDirection, graphics->LightIntensity);
    } else if (_mapConfig && _mapConfig->LightOverride) {
        aim(_mapConfig->LightDirection, _mapConfig->LightIntensity);
    } else {
        const GameConfig& defaults = *ConfigFinder::Instance()->GameConfig();
        aim(defaults.LightDefaultDirection, defaults.LightDefaultIntensity);
    }

    // Shadows follow the graphics configuration even when the sun's angles came from the map or
    // the defaults. Without one they stay as they were.
    if (!graphics) return;
    sun.Shadows = graphics->Shadows;
    sun.ShadowStrength = graphics->ShadowIntensity;
}

void Map::ActivateLevel(int levelIndex) {
    const std::string name = _mapConfig ? _mapConfig->Name : Object().Name();
    Log::Info("Activating level '{0}', for Map '{1}'..", levelIndex, name);
    if (!_MapActive) {
        Log::Error("Trying to activate level in an inactive Map");
    } else if (_levels.empty()) {
        Log::Error("Trying to load level '{0}' but no levels exist for this Map '{1}'", levelIndex, name);
    } else if (levelIndex < 0 || levelIndex >= LevelsInMap()) {
        Log::Error("Trying to load level '{0}' but Map '{1}' only has {2} levels in it!", levelIndex, name,
                   LevelsInMap());
    } else {
        if (_activeLevel) _activeLevel->Deactivate();
        _activeLevel = _levels[levelIndex];
        _activeLevel->Activate();
    }
}

void Map::ActivateMap() {
    Object().SetActive(true);
}

}  // namespace Halvex
