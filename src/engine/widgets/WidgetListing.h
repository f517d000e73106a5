#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Rect.h"

namespace Halvex {

class SceneObject;

/// A text or a control that shows on a screen canvas.
struct ListedWidget {
    SceneObject* Object;
    /// For a button, that of its first label.
    std::string Text;
    /// The part that shows, in window pixels from the bottom left.
    Rect Area;
    /// It is a control, and a tap at the centre of its area would reach it.
    bool Reachable = false;
    bool Overflows = false;
};

/// From back to front, without what lies wholly behind an opaque backdrop.
std::vector<ListedWidget> ListVisibleWidgets();

}  // namespace Halvex
