#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// The game's canvas, with the UI service and all that is always there.
Kit::Piece MainCanvas();

}  // namespace Halvex
