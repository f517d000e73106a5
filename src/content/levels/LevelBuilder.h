#pragma once

#include "content/world/World.h"

namespace Halvex {

class SceneObject;
struct LevelPlan;

/// Puts everything that the plan describes under the level's object.
void BuildLevel(SceneObject& level, const LevelPlan& plan, World world);

}  // namespace Halvex
