#pragma once

#include "core/config/Asset.h"

namespace Halvex {

struct EconomyConfig;
struct PinatasConfig;

Asset<PinatasConfig> BuildPinatasConfig();
/// The items of assets/catalog.json, each with its icon and, for a character, its rig.
Asset<EconomyConfig> BuildEconomyConfig(const Asset<PinatasConfig>& pinatas);

}  // namespace Halvex
