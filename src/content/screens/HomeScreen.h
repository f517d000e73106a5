/*
 * Declares the builder that adds the main menu.
 */
#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

void BuildMainMenuScene(SceneObject& scene);

}  // namespace Halvex
