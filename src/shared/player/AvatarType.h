/*
 * Names the avatar kinds; a new value belongs in both lists below.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex::inline ClientServerShared {

enum class AvatarType { None, Generated, FBProfilePic };
HALVEX_ENUM_NAMES(AvatarType, None, Generated, FBProfilePic)

}  // namespace Halvex::inline ClientServerShared
