#pragma once

#include <vector>

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Level;
struct MapConfig;
struct VisualsConfig;

struct MapFields {
    /// Without one, the map keeps the look of the map before it.
    Asset<Halvex::VisualsConfig> _visualsConfig;
};

/// The root of a map's scene. Its children are the levels, of which one is shown at a time.
class Map : public Wired<MapFields> {
public:
    void Initiate(Asset<Halvex::MapConfig> mapConfig);
    /// The sun follows the graphics configuration if that overrides it, else the map if that does, else the defaults.
    void SetLighting() const;
    void ActivateLevel(int levelIndex);
    void ActivateMap();

    void Deactivate() {}
    void OnReset() {}
    void Reset() {}

    const Asset<Halvex::VisualsConfig>& VisualsConfig() const { return _visualsConfig; }
    const Asset<Halvex::MapConfig>& MapConfig() const { return _mapConfig; }
    const Ref<Level>& ActiveLevel() const { return _activeLevel; }
    const std::vector<Ref<Level>>& Levels() const { return _levels; }
    int LevelsInMap() const { return static_cast<int>(_levels.size()); }
    bool MapActive() const { return _MapActive; }

private:
    Asset<Halvex::MapConfig> _mapConfig;
    Ref<Level> _activeLevel;
    std::vector<Ref<Level>> _levels;
    bool _MapActive = false;
};

}  // namespace Halvex
