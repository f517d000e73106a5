#pragma once

#include "core/config/ConfigFinder.h"

namespace Halvex {

/// Every configuration asset of the game, with the values that it ships with.
Asset<ConfigFinder> LoadConfiguration();

}  // namespace Halvex
