/*
 * Lists the main menu's tabs; a new one also needs a case in both `UIService` switches.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex {

enum class MainTabMenuType { Store, Play, Social, Equipment, Events, Settings };
HALVEX_ENUM_NAMES(MainTabMenuType, Store, Play, Social, Equipment, Events, Settings)

}  // namespace Halvex
