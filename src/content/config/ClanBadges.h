/*
 * Lets `LoadConfiguration` build the clan badges with their type only forward declared.
 */
#pragma once

#include "core/config/Asset.h"

namespace Halvex {

struct ClanBadgesConfig;

Asset<ClanBadgesConfig> BuildClanBadgesConfig();

}  // namespace Halvex
