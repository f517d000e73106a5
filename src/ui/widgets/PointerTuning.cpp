/*
 * Turns a share of the screen's width into a drag threshold in pixels, and ties raycast hits to
 * the object's active state.
 */
#include "ui/widgets/PointerTuning.h"

#include "engine/device/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/EventSystem.h"

namespace Halvex {

void DragSensitivity::OnStart() {
    const Ref<SceneObject> object = Object().Scene().FindChild("EventSystem");
    const Ref<EventSystem> events = object->Get<EventSystem>();
    // Rounded up: 1.5 percent of 1080 is 16.2, which gives 17.
    events->SetDragThreshold(static_cast<int>(std::ceil(screenPercent * Window::Get().Width() / 100)));
}

bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(Vec2) const {
    return Object().IsActive();
}

}  // namespace Halvex
