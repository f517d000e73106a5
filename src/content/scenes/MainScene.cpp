#include "content/scenes/GameScenes.h"
#include "engine/scene/SceneObject.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void BuildMainScene(SceneObject& scene) {
    SceneObject& canvas = scene.AddChild("Canvas");
    auto& ui = canvas.Add<UIService>().Wiring();
    ui._viewStack = canvas.AddChild("ViewStack").Add<ViewStack>();
    ui._spinnerHolder = canvas.AddChild("Spinner");
}

}  // namespace Halvex
