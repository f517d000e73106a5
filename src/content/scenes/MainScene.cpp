/*
 * Puts the main scene together from the run's objects, the icon queue and the canvas, with the
 * event system that serves the canvas's input added last.
 */
#include "content/run/RunObjects.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/PortraitStages.h"
#include "content/screens/MainCanvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/EventSystem.h"
#include "ui/widgets/PointerTuning.h"

namespace Halvex {

void BuildMainScene(SceneObject& scene) {
    AddRunObjects(scene);
    AddIconRenderQueue(scene);
    MainCanvas().AddTo(scene);
    SceneObject& events = scene.AddChild("EventSystem");
    events.Add<EventSystem>();
    events.Add<DragSensitivity>();
}

}  // namespace Halvex
