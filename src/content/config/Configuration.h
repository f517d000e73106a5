#pragma once

#include "core/config/ConfigFinder.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

/// Every configuration asset of the game, with the values that it ships with.
Asset<ConfigFinder> LoadConfiguration();
/// The same, with other title data built in.
Asset<ConfigFinder> LoadConfiguration(HalvexTitleData builtInTitleData);

}  // namespace Halvex
