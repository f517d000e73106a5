#pragma once

#include "base/EnumNames.h"

namespace Halvex::inline ClientServerShared {

/// Soft currency (coins) and hard currency (gems). The names are the backend's currency keys.
enum class CurrencyType { Unknown, SC, HC };
HALVEX_ENUM_NAMES(CurrencyType, Unknown, SC, HC)

}  // namespace Halvex::inline ClientServerShared
