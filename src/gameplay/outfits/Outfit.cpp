/*
 * Stores the wearer, and gives the drawn pose of the outfit's own object as its head.
 */
#include "gameplay/outfits/Outfit.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"

namespace Halvex {

void Outfit::SetCharacter(Character& character) {
    _character = character;
}

Pose Outfit::GetHeadTransform() const {
    return Object().DrawPose();
}

}  // namespace Halvex
