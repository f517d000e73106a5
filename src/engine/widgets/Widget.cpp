/*
 * Finds a widget's rectangle once and keeps it, and tests world points against it in the object's
 * own space.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

AnchoredRect& Widget::Rectangle() const {
    if (!_rectangle) _rectangle = &Object().GetOrAdd<AnchoredRect>();
    return *_rectangle;
}

bool Widget::Covers(Vec2 worldPoint) const {
    const Pose& pose = Object().WorldPose();
    // A scale of zero has no inverse, and nothing to hit.
    if (pose.Scale.x == 0 || pose.Scale.y == 0) return false;
    return Rectangle().Area().Contains(pose.InverseTransformPoint({worldPoint, pose.Position.z}));
}

}  // namespace Halvex
