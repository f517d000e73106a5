#pragma once

#include <memory>

// The off-screen stages on which characters are pictured. Each stands far below the maps, under its own light.
namespace Halvex {

class RenderTexture;
class SceneObject;

void AddIconRenderQueue(SceneObject& scene);

void BuildAvatarGeneratorScene(SceneObject& scene);
void BuildEquipmentStageScene(SceneObject& scene);
/// What the equipment stage's camera sees.
const std::shared_ptr<RenderTexture>& EquipmentStagePicture();

}  // namespace Halvex
