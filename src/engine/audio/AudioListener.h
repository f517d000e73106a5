#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Marks where the player's ears are. Every sound of this game is flat, so it is heard the same from anywhere.
class AudioListener : public Component {};

}  // namespace Halvex
