#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// The popups that the settings screen opens: language, rename and account deletion.
Kit::Pieces SettingsPopups();

}  // namespace Halvex
