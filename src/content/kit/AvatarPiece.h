#pragma once

#include "content/kit/Piece.h"

namespace Halvex::Kit {

/// A square `AvatarDisplay` with a flag and a level at its lower corners. It is a button named "Avatar".
Piece Avatar(float size = 140);

}  // namespace Halvex::Kit
