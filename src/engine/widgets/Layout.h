#pragma once

#include "engine/widgets/Rect.h"

namespace Halvex {

class AnchoredRect;
class SceneObject;

/// Measures and places rectangles. Widths are settled first, since the height of a text depends on its width.
class Layout {
public:
    /// The size that it asks for: its own, or that of its content.
    static float Width(AnchoredRect& rect);
    static float Height(AnchoredRect& rect, float width);

    /// Places it by its anchors, then all that is below it.
    static void Arrange(AnchoredRect& rect, const Rect& parentArea);
    /// For layout groups: anchors it to the parent's top left corner and gives it exactly that slot.
    static void ArrangeInSlot(AnchoredRect& rect, const Rect& parentArea, const Rect& slot);

private:
    static float AnchoredWidth(AnchoredRect& rect, float parentWidth);
    static void ArrangeContent(AnchoredRect& rect);
    static void ArrangeLooseChildren(const SceneObject& object, const Rect& area, bool hasGroup);
};

}  // namespace Halvex
