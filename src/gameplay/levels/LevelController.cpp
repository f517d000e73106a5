/*
 * Finds the map of a level from the running sum of the maps' level counts, and changes scenes in
 * routines that wait across frames. SetLevel stays in the active map when it can; otherwise it
 * unloads that map and calls LoadMap, whose completion goes through OnMapLoaded to InitiateMap and
 * SetLevelInMap. _activeMap ties these together: LoadMap turns a load down while it is set, and
 * SetLevelInMap needs it.
 */
#include "gameplay/levels/LevelController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/levels/Map.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

/// A stored number can be anything, so this must not overflow.
int FromZero(int levelNumber) {
    // Only the lowest int is raised first, so 1 gives 0, 0 gives -1, and the lowest int gives
    // itself.
    return std::max(levelNumber, std::numeric_limits<int>::min() + 1) - 1;
}

// Looks only at the scene's direct children. The last match wins, and with no match the result is
// null.
template <class T>
T* LastAtRoot(const SceneObject& scene) {
    T* last = nullptr;
    for (const auto& root : scene.Children()) {
        if (T* component = root->Get<T>()) last = component;
    }
    return last;
}

}  // namespace

void LevelController::Initiate() {
    Log::Info(" > Initiating loading of levels..");
    if (!_levelsConfig || _levelsConfig->Maps.empty()) {
        Log::Error("Cannot load maps as none are defined!");
        return;
    }
    const int level = FromZero(Service<GameController>::Get()->Level());
    const Asset<MapConfig> map = MapConfigFromLevel(level);
    StartRoutine(LoadMap(map, true, level - MapFirstLevelIndex(map)));
}

Routine LevelController::SetActiveLevel() {
    co_await SetLevel(FromZero(Service<GameController>::Get()->Level()));
}

Routine LevelController::SetLevel(int level) {
    const Asset<MapConfig> map = MapConfigFromLevel(level);
    // The level isn't wrapped yet; SetLevelInMap does that. With two maps of 10 levels, level 33
    // wraps to 13 and so lies in the second map, goes on as 33 - 10 = 23, and ends as 23 % 20 = 3.
    const int levelInMap = level - MapFirstLevelIndex(map);
    if (_activeMap && _activeMap->MapConfig() == map) {
        SetLevelInMap(levelInMap);
        co_return;
    }
    // LoadMap refuses while a map is active, so the unload must be over first.
    if (_activeMap) co_await UnloadActiveMap();
    co_await LoadMap(map, true, levelInMap);
}

// The config comes by value so that the routine keeps its own handle across its waits; a reference
// could dangle once the caller has moved on.
Routine LevelController::LoadMap(Asset<MapConfig> mapConfig, bool activateMap, int activateLevel) {
    _loadingProgress = 0;
    if (!mapConfig) {
        Log::Error("Cannot load map as MapConfig is null");
        co_return;
    }
    Log::Info("Loading map '{0}..'", mapConfig->Name);
    if (_activeMap) {
        Log::Error("A map is allready active, unload a map before loading a new one!");
        co_return;
    }
    if (Scenes::Get().Find(mapConfig->SceneName)) {
        Log::Error("Allready loaded scene '{0}'", mapConfig->SceneName);
        co_return;
    }

    _isLoading = true;
    OnLoadStart.Raise();
    co_await NextFrame();
    co_await LoadMapRoutine(mapConfig, {this, [=, this] { OnMapLoaded(mapConfig, activateMap, activateLevel); }});
    _isLoading = false;
    OnLoadEnd.Raise();
}

// Calls onComplete only when the scene has loaded. A load that can't be started is logged and ends
// the routine without that call.
Routine LevelController::LoadMapRoutine(Asset<MapConfig> mapConfig, Action<> onComplete) {
    const SceneOperation load = Scenes::Get().Load(mapConfig->SceneName);
    if (!load) {
        Log::Error("Issue loading map {0}", mapConfig->SceneName);
        co_return;
    }
    while (!load.IsDone()) {
        // Scaled so that reaching BuiltProgress counts as 1.
        _loadingProgress = load.Progress() / SceneOperation::BuiltProgress;
        co_await NextFrame();
    }
    onComplete();
}

// Needs an active map, and clears it only after the scene is gone.
Routine LevelController::UnloadActiveMap() {
    co_await Scenes::Get().Unload(_activeMap->MapConfig()->SceneName);
    _activeMap = nullptr;
}

Ref<Map> LevelController::InitiateMap(const Asset<MapConfig>& mapConfig) {
    const SceneObject* scene = Scenes::Get().Find(mapConfig->SceneName);
    if (!scene) {
        Log::Error("Trying to initiate scene '{0}' before its loaded!", mapConfig->SceneName);
        return nullptr;
    }
    // An empty scene is not turned down here, but it has no Map at its root either, so the result
    // is null.
    if (scene->Children().empty()) Log::Error("No objects found in scene '{0}'", mapConfig->SceneName);

    // The main scene's camera and sun serve every map.
    if (const Camera* camera = LastAtRoot<Camera>(*scene)) camera->Object().Destroy();
    if (const Light* light = LastAtRoot<Light>(*scene)) light->Object().Destroy();

    Map* map = LastAtRoot<Map>(*scene);
    if (map) {
        map->Initiate(mapConfig);
    } else {
        Log::Error("Could not locate map component in '{0}' scene root", mapConfig->SceneName);
    }
    return map;
}

// Needs an active map. Both ActivateLevel and _mapLevelIndex get the wrapped index, not the level
// passed in.
void LevelController::SetLevelInMap(int level) {
    const int index = GetLevel(*_activeMap, level);
    Log::Info("Setting new level to {0}({1})..", index, level);
    _activeMap->ActivateLevel(index);
    _mapLevelIndex = index;
}

void LevelController::UseTestZones(bool use) {
    _levelsConfig = use ? ConfigFinder::Instance()->LevelsTestConfig() : ConfigFinder::Instance()->LevelsConfig();
}

Ref<Level> LevelController::ActiveLevel() const {
    return _activeMap ? _activeMap->ActiveLevel() : nullptr;
}

int LevelController::TotalLevels() const {
    int total = 0;
    if (!_levelsConfig) return total;
    for (const Asset<MapConfig>& map : _levelsConfig->Maps) total += map->LevelCount;
    return total;
}

int LevelController::IndexedLevel(int level, int totalLevels) const {
    const int total = TotalLevels();
    // With no levels, the remainder below would divide by zero. A negative level keeps its sign in
    // the remainder: of 20 levels, -1 gives -1, which is logged and raised to 0.
    if (total == 0) return 0;

    const int index = level % total;
    if (index >= 0 && index <= totalLevels) return index;
    Log::Error("Level {0}, indexed to {1} is incorrect!", level, index);
    Log::Error("looped = {}", level / total);
    return std::clamp(index, 0, totalLevels);
}

int LevelController::GetLevel(const Map& map, int level) const {
    return IndexedLevel(level, map.LevelsInMap());
}

// Null when the maps hold no levels at all: the wrapped level is then 0, which lies below no map's
// end. LoadMap logs such a null and stops.
Asset<MapConfig> LevelController::MapConfigFromLevel(int level) const {
    const int wrapped = IndexedLevel(level, TotalLevels());
    const size_t index = MapIndexOf(wrapped);
    if (index < _levelsConfig->Maps.size()) return _levelsConfig->Maps[index];
    Log::Error("Could not locate a map config for level '{0}' indexed to {1}!", level, wrapped);
    return nullptr;
}

int LevelController::MapFirstLevelIndex(const Asset<MapConfig>& mapConfig) const {
    int first = 0;
    for (const Asset<MapConfig>& map : _levelsConfig->Maps) {
        if (map == mapConfig) return first;
        first += map->LevelCount;
    }
    Log::Error("Trying to locate first level index for map not in the level config maps list");
    return 0;
}

int LevelController::IndexForMap(const Asset<MapConfig>& mapConfig) const {
    const auto& maps = _levelsConfig->Maps;
    const auto found = std::ranges::find(maps, mapConfig);
    if (found != maps.end()) return static_cast<int>(found - maps.begin());
    Log::Error("Trying to locate index for map not in the level config maps list");
    return 0;
}

int LevelController::ZoneIndexFromLevel(int level) const {
    const int total = TotalLevels();
    if (total == 0) return 0;
    const auto mapIndex = static_cast<int>(MapIndexOf(IndexedLevel(FromZero(level), total)));
    // With two maps of 10 levels, level number 23 is 22 from zero, which is map 0 on the second
    // pass: 0 + 2 * 1 = zone 2.
    return mapIndex + static_cast<int>(_levelsConfig->Maps.size()) * (FromZero(level) / total);
}

void LevelController::OnCreate() {
    Service<LevelController>::Register(this);
    _levelsConfig = ConfigFinder::Instance()->LevelsConfig();
    Log::Info("{0} Total levels in game", TotalLevels());
}

void LevelController::OnDestroy() {
    Service<LevelController>::Unregister(this, true);
}

void LevelController::OnMapLoaded(const Asset<MapConfig>& mapConfig, bool activateMap, int activateLevel) {
    const Ref<Map> map = InitiateMap(mapConfig);
    if (!map) {
        Log::Error("Unsuccessfull loading map '{0}..'", mapConfig->Name);
        return;
    }
    Log::Info("Successfully loaded map '{0}..'", mapConfig->Name);
    // SetLevelInMap works on _activeMap, so the new map must be in place before a level is chosen.
    if (activateMap) _activeMap = map;
    if (_activeMap && activateLevel >= 0) SetLevelInMap(activateLevel);
}

size_t LevelController::MapIndexOf(int wrappedLevel) const {
    const auto& maps = _levelsConfig->Maps;
    size_t index = 0;
    for (int end = 0; index < maps.size(); ++index) {
        // Counts of 10 and 5 give ends of 10 and 15, so level 9 is in map 0 and level 10 in map 1.
        // A map with no levels doesn't move the end and is passed over.
        end += maps[index]->LevelCount;
        if (wrappedLevel < end) break;
    }
    return index;
}

}  // namespace Halvex
