#pragma once

#include "base/EnumNames.h"

namespace Halvex {

/// `Pending` is a request that this player sent, `Unconfirmed` one that they received.
enum class FriendStatus { Friend, Pending, Unconfirmed };
HALVEX_ENUM_NAMES(FriendStatus, Friend, Pending, Unconfirmed)

}  // namespace Halvex
