#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "core/config/Asset.h"

namespace Halvex {

class Level;

/// One map, which the player knows as a zone.
struct MapConfig {
    std::string Name;
    std::string SceneName;
    /// How many level numbers it covers.
    int LevelCount = 0;
    bool LightOverride = false;
    /// Euler angles of the sun.
    Vec3 LightDirection;
    float LightIntensity = 1;
};

struct LevelsConfig {
    bool UseLevelOveride = false;
    Ref<Level> LevelOveride;
    /// In the order in which they are played.
    std::vector<Asset<MapConfig>> Maps;
};

}  // namespace Halvex
