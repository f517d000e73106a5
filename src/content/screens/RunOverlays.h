#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

/// The screen of a run in progress, and those of its two ends.
void BuildGameMenuScene(SceneObject& scene);
Kit::Piece PraiseTexts();

}  // namespace Halvex
