/*
 * Turns the map list into the game's level config and into one registered scene for each map.
 * Loading such a scene reads the map's level files and sets up an inactive Level object for each,
 * and LevelContents builds what stands on it later. The map list is kept from its first use, while
 * level files are read again at each load of the scene.
 */
#include "content/levels/Maps.h"

#include "content/levels/LevelBuilder.h"
#include "content/world/Scenery.h"
#include "content/world/WorldTheme.h"
#include "engine/ProcessState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "gameplay/config/GraphicsConfig.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/Map.h"

namespace Halvex {
namespace {

/// What a level holds, built when the level is first shown: a map has several, and a start shows only one of them.
/// It is built out of sight and then shown whole, as it would be had it come with the scene.
class LevelContents final : public Component {
public:
    LevelContents(LevelPlan plan, World world) : _plan(std::move(plan)), _world(world) {}

private:
    // Needs the Level on the same object, so BuildMapScene adds that first.
    void OnCreate() override {
        Level& level = *Ref(Object().Get<Level>());
        Object().AddChild("Contents", [&](SceneObject& contents) { BuildLevel(contents, level, _plan, _world); });
    }

    LevelPlan _plan;
    World _world;
};

}  // namespace

const std::vector<MapPlan>& MapPlans() {
    return Cached([] { return LoadMapPlans(); });
}

Asset<LevelsConfig> BuildLevelsConfig() {
    LevelsConfig config;
    for (const MapPlan& map : MapPlans()) {
        // LevelCount counts names, not readable files. It matches the scene because BuildMapScene
        // makes a Level even where the plan is missing.
        config.Maps.push_back(MakeAsset(MapConfig{.Name = map.Name,
                                                  .SceneName = map.SceneName(),
                                                  .LevelCount = static_cast<int>(map.Levels.size()),
                                                  .LightOverride = true,
                                                  .LightDirection = ThemeOf(map.World).SunAngles}));
    }
    return MakeAsset(std::move(config));
}

void RegisterMapScenes() {
    for (const MapPlan& map : MapPlans()) {
        // The map is captured by value, so the callback has its own copy of the names when it runs
        // later.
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
        // Has to come before LevelContents is added, or all levels of the map would be built at
        // once during the load.
        level.SetActive(false);
        level.Add<Level>();
        if (plan) level.Add<LevelContents>(*plan, world);
    }
}

}  // namespace Halvex
