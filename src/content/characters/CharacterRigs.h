#pragma once

#include <string_view>

#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

class CharacterProps;
struct PlayerConfig;

/// The rig of a catalog character. Throws `std::invalid_argument` for an id that has no model.
ObjectTemplate CharacterRig(std::string_view itemId);

/// Sets the clips that rigs play, and their speeds.
void SetCharacterClips(PlayerConfig& config);

/// Makes an object beside a runner's rig the holder of the flag that the player's character leads the crowd with.
CharacterProps& AddLeadersFlag(SceneObject& holder);

}  // namespace Halvex
