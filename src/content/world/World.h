#pragma once

#include "base/EnumNames.h"

namespace Halvex {

/// The surroundings that a map is set in.
enum class World { Lagoon, Candy, Canyon, Aurora };
HALVEX_ENUM_NAMES(World, Lagoon, Candy, Canyon, Aurora)

}  // namespace Halvex
