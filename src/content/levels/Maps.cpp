#include "content/levels/Maps.h"

#include "content/levels/LevelBuilder.h"
#include "content/world/Scenery.h"
#include "engine/ProcessState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "gameplay/config/GraphicsConfig.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/Map.h"

namespace Halvex {

const std::vector<MapPlan>& MapPlans() {
    return Cached([] { return LoadMapPlans(); });
}

Asset<LevelsConfig> BuildLevelsConfig() {
    LevelsConfig config;
    for (const MapPlan& map : MapPlans()) {
        config.Maps.push_back(MakeAsset(MapConfig{.Name = map.Name,
                                                  .SceneName = map.SceneName(),
                                                  .LevelCount = static_cast<int>(map.Levels.size()),
                                                  .LightOverride = true,
                                                  .LightDirection = VisualsOf(map.World).LightDirection}));
    }
    return MakeAsset(std::move(config));
}

void RegisterMapScenes() {
    for (const MapPlan& map : MapPlans()) {
        Scenes::Get().Register(map.SceneName(), [map](SceneObject& scene) {
            std::vector<std::optional<LevelPlan>> levels;
            for (const std::string& name : map.Levels) levels.push_back(LoadLevelPlan(LevelFile(name)));
            BuildMapScene(scene, map.World, levels);
        });
    }
}

void BuildMapScene(SceneObject& scene, World world, std::span<const std::optional<LevelPlan>> levels) {
    SceneObject& map = scene.AddChild("Map");
    map.Add<Map>({._visualsConfig = MakeAsset(VisualsOf(world))});
    AddScenery(map.AddChild("Scenery"), world);

    for (const std::optional<LevelPlan>& plan : levels) {
        SceneObject& level = map.AddChild("Level");
        level.SetActive(false);
        level.Add<Level>();
        if (plan) BuildLevel(level, *plan, world);
    }
}

}  // namespace Halvex
