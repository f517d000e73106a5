/*
 * Names the reasons for a restart, which are carried over to the newly started game.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex {

enum class ReloadGameReason { None, RecoveredAccount, NewUpdate, DeletedAccount };
HALVEX_ENUM_NAMES(ReloadGameReason, None, RecoveredAccount, NewUpdate, DeletedAccount)

}  // namespace Halvex
