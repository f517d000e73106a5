#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// The debug panel, the prompt for its entry code and the log window.
Kit::Piece DebugTools();
/// Makes a piece open the debug panel on three quick taps.
Kit::Piece OpensDebugPanel(const Kit::Piece& piece);

}  // namespace Halvex
