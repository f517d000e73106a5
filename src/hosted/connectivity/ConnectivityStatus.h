#pragma once

#include "base/EnumNames.h"

namespace Halvex {

/// A walled garden is a network that answers in the internet's place, as a hotel's login page does.
enum class ConnectivityStatus { PendingCheck, NoDNSConnection, WalledGarden, Connected };
HALVEX_ENUM_NAMES(ConnectivityStatus, PendingCheck, NoDNSConnection, WalledGarden, Connected)

}  // namespace Halvex
