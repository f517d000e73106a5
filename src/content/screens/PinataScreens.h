#pragma once

#include "content/kit/Kit.h"

namespace Halvex {

void BuildPinataScreens(SceneObject& scene);
/// The home screen's `ContainerInventoryUI`: a row of the pinatas that the player owns.
Kit::Piece ContainerStrip();

}  // namespace Halvex
