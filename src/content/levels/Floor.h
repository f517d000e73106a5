#pragma once

#include <vector>

#include "content/world/TrackLook.h"

namespace Halvex {

struct LevelPlan;

/// The level's floor round its holes, with room behind the start and beyond the finish.
std::vector<TrackArea> FloorOf(const LevelPlan& plan);

}  // namespace Halvex
