#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// Fills the clans tab.
Kit::Piece FindClansScreen();
/// A `ClanInfoArea`.
Kit::Piece ClanInfoBar();

void BuildClanPopups(SceneObject& scene);

}  // namespace Halvex
