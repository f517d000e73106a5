#pragma once

#include "content/world/World.h"
#include "gameplay/config/GraphicsConfig.h"

namespace Halvex {

class SceneObject;

/// The sea and all that stands in it, for every level of a map. It keeps clear of a track that runs along the z axis,
/// up to 18 wide and 560 long.
void AddScenery(SceneObject& map, World world);

/// The sky, fog and ambient light that go with the scenery. Its `LightDirection` is for the map's own override.
VisualsConfig VisualsOf(World world);

}  // namespace Halvex
