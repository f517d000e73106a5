#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// The pages and the bar. The pages are filled at the end of start-up.
Kit::Piece TabMenu();

}  // namespace Halvex
