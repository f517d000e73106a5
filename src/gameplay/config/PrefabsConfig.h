#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

/// The templates that the run makes objects from.
struct PrefabsConfig {
    ObjectTemplate CharacterPrefab;
    ObjectTemplate AiControllerPrefab;
    ObjectTemplate TireTrackPrefab;
    ObjectTemplate EngineFirePrefab;
    ObjectTemplate VehicleExplode;
};

}  // namespace Halvex
