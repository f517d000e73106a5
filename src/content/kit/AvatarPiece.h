#pragma once

#include "content/kit/Piece.h"

namespace Halvex::Kit {

/// A square `AvatarDisplay` with a flag and a level at its lower corners. It is a button named "Avatar".
Piece Avatar(float size = 140);
/// The same, but it takes no taps: for where it is too small for a finger, or the profile is open already.
Piece PlainAvatar(float size);

}  // namespace Halvex::Kit
