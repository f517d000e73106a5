#pragma once

#include "content/world/World.h"

namespace Halvex {

class Level;
class SceneObject;
struct LevelPlan;

/// Puts everything that the plan describes under `contents`, which lies below the level.
void BuildLevel(SceneObject& contents, Level& level, const LevelPlan& plan, World world);

}  // namespace Halvex
