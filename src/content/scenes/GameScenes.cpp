#include "content/scenes/GameScenes.h"

#include "core/startup/RestartSceneService.h"
#include "core/startup/SceneNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "ui/loading/UILoadingController.h"

namespace Halvex {

void RegisterScenes() {
    Scenes& scenes = Scenes::Get();
    scenes.Register(SceneNames::Loading, BuildLoadingScene);
    scenes.Register(SceneNames::Main, BuildMainScene);
    scenes.Register(SceneNames::Restart,
                    [](SceneObject& scene) { scene.AddChild("Restart").Add<RestartSceneService>(); });
}

}  // namespace Halvex
