#pragma once

#include "base/Event.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Level;
class Map;
struct LevelsConfig;
struct MapConfig;

/// Turns a level number into a map and a level in it, and loads the one and activates the other. After the last level
/// the first comes again. Levels count from 0 here unless a method says otherwise. A refusal is logged, and leaves
/// active what was active.
class LevelController : public Component {
public:
    /// Raised round the loading of a map; by the end its level is active.
    Event<> OnLoadStart;
    Event<> OnLoadEnd;

    /// Begins to load the map of the stored level.
    void Initiate();
    /// Ends once the level of the run's level number is active.
    Routine SetActiveLevel();
    Routine SetLevel(int level);
    /// A negative `activateLevel` activates none.
    Routine LoadMap(Asset<MapConfig> mapConfig, bool activateMap, int activateLevel);
    Routine LoadMapRoutine(Asset<MapConfig> mapConfig, Action<> onComplete);
    Routine UnloadActiveMap();
    Ref<Map> InitiateMap(const Asset<MapConfig>& mapConfig);
    void SetLevelInMap(int level);
    void UseTestZones(bool use);

    /// True from the start until the first level is active.
    bool IsLoading() const { return _isLoading; }
    float LoadingProgress() const { return _loadingProgress; }
    /// Null while the map changes.
    const Ref<Map>& ActiveMap() const { return _activeMap; }
    Ref<Level> ActiveLevel() const;
    int MapLevelIndex() const { return _mapLevelIndex; }
    bool UsingTestZone() const { return _usingTestZone; }

    int TotalLevels() const;
    /// Wraps by `TotalLevels`; `totalLevels` only bounds the result.
    int IndexedLevel(int level, int totalLevels) const;
    int GetLevel(const Map& map, int level) const;
    Asset<MapConfig> MapConfigFromLevel(int level) const;
    int MapFirstLevelIndex(const Asset<MapConfig>& mapConfig) const;
    int IndexForMap(const Asset<MapConfig>& mapConfig) const;
    /// Takes a level number, which counts from 1. Zones count from 0, and on through every pass.
    int ZoneIndexFromLevel(int level) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnMapLoaded(const Asset<MapConfig>& mapConfig, bool activateMap, int activateLevel);
    /// The number of maps when none holds it.
    size_t MapIndexOf(int wrappedLevel) const;

    Asset<LevelsConfig> _levelsConfig;
    Ref<Map> _activeMap;
    int _mapLevelIndex = 0;
    float _loadingProgress = 0;
    bool _isLoading = true;
    bool _usingTestZone = false;
};

}  // namespace Halvex
