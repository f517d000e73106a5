/*
 * Declares the builders that add the store and events pages.
 */
#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

void BuildStoreScene(SceneObject& scene);
void BuildEventsScene(SceneObject& scene);

}  // namespace Halvex
