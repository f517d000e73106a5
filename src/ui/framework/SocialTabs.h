/*
 * Lists the social tabs, which `UIService` maps to their screens.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex {

enum class SocialTabs { Clans, Friends };
HALVEX_ENUM_NAMES(SocialTabs, Clans, Friends)

}  // namespace Halvex
