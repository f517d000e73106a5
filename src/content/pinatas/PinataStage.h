#pragma once

#include <memory>

#include "base/Math.h"

namespace Halvex {

class RenderTexture;
class SceneObject;

/// Of the smash screen's picture of the stage, in canvas units.
inline constexpr Vec2 PinataStageSize{940, 1060};

/// What the stage's smash camera draws into.
const std::shared_ptr<RenderTexture>& PinataStageTexture();
void BuildPinataStage(SceneObject& scene);

}  // namespace Halvex
