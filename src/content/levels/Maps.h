#pragma once

#include <optional>
#include <span>

#include "content/levels/LevelPlan.h"
#include "core/config/Asset.h"

namespace Halvex {

struct LevelsConfig;

/// The maps of assets/maps.json, read once a launch.
const std::vector<MapPlan>& MapPlans();
Asset<LevelsConfig> BuildLevelsConfig();

/// Each map's scene reads its level files when it is loaded.
void RegisterMapScenes();
/// A level without a plan stays empty, so that the others keep their numbers.
void BuildMapScene(SceneObject& scene, World world, std::span<const std::optional<LevelPlan>> levels);

}  // namespace Halvex
