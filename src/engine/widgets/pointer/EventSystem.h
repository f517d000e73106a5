#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace Halvex {

/// A scene's handle on the routing of the pointer. It stands on an object named "EventSystem".
class EventSystem final : public Component {
public:
    /// In pixels.
    int DragThreshold() const { return Widgets::Get().Pointer.DragThreshold; }
    void SetDragThreshold(int pixels) { Widgets::Get().Pointer.DragThreshold = pixels; }
};

}  // namespace Halvex
