#pragma once

#include <memory>

#include "core/config/Asset.h"

// The off-screen stages on which characters are pictured. Each stands far below the maps, under its own light.
namespace Halvex {

class RenderTexture;
class SceneObject;
struct CameraConfig;

void AddIconRenderQueue(SceneObject& scene);

void BuildAvatarGeneratorScene(SceneObject& scene);
void BuildEquipmentStageScene(SceneObject& scene);
/// Takes in the pedestal, and a figure of that height at the top of its jump.
Asset<CameraConfig> EquipmentStageView(float figureHeight);
/// What the equipment stage's camera sees.
const std::shared_ptr<RenderTexture>& EquipmentStagePicture();

}  // namespace Halvex
