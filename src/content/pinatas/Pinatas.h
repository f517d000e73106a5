#pragma once

#include "economy/catalog/PinatasConfig.h"

namespace Halvex {

/// The pinata of a tier. Its template hangs from its own origin, on a rope of jointed links.
PinataConfig PinataOfTier(Tier tier);

}  // namespace Halvex
