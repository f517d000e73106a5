/*
 * Loads the UI scenes one after another, moves the screens of each into the view stack and then
 * unloads the scene. The move has to come before the unloading, which would otherwise take the
 * screens away with the scene.
 */
#include "ui/loading/UILoadingController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

void HandOverScreens(const SceneObject& scene) {
    const Canvas* canvas = scene.GetOnChild<Canvas>();
    if (!canvas) return Log::Error("No canvas found in scene {0}", scene.Name());

    // Gathered first, because pushing a screen gives it a new parent and so changes the children
    // being walked.
    std::vector<ViewModel*> screens;
    for (const auto& child : canvas->Object().Children()) {
        if (ViewModel* screen = child->Get<ViewModel>()) screens.push_back(screen);
    }
    for (ViewModel* screen : screens) {
        // Switched off before the move, so that a screen stays hidden until it is shown.
        screen->Object().SetActive(false);
        Service<UIService>::Get()->ViewStack()->PushViewModel(*screen);
    }
}

}  // namespace

Routine UILoadingController::LoadScenes() {
    for (const std::string_view name : LoadOrder) co_await LoadScene(name);
}

Routine UILoadingController::LoadScene(std::string_view name) {
    Scenes& scenes = Scenes::Get();
    Log::Info("Loading UI scene '{0}'", name);
    // A scene that cannot be loaded is skipped without being counted, and the next one still gets
    // its turn.
    if (!scenes.CanLoad(name)) {
        Log::Error("No scene with the name '{0}' exists, have you added it to the build settings?", name);
        co_return;
    }

    co_await scenes.Load(name);
    HandOverScreens(*Ref(scenes.Find(name)));
    co_await scenes.Unload(name);
    ++_uiScenesLoaded;
}

}  // namespace Halvex
