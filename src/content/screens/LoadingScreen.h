#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// A canvas of its own, in front of all others.
Kit::Piece LoadingScreen();

}  // namespace Halvex
