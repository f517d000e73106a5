#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

// Canvases that stand in the world.
Kit::Piece CrowdCounter();
/// For a child of a runner.
Kit::Piece NameTag();

}  // namespace Halvex
