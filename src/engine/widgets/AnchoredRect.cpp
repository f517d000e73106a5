/*
 * Works out a widget's size and place from its anchors, its pivot and the rectangle above it.
 * Setters store their value and call `Reshape`, which recomputes the size, moves the object along
 * with its anchors and marks the canvas for layout. The anchored position is not stored: it is the
 * object's local position less `_origin`, so moving the object directly changes it too.
 */
#include "engine/widgets/AnchoredRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace Halvex {

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Reshape();
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Reshape();
}

Vec2 AnchoredRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - _origin;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(_origin + position, Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

void AnchoredRect::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void AnchoredRect::SetLength(int axis, float length) {
    // What is kept is the difference from the space between the anchors, so the size follows the
    // parent. With a parent 1000 wide and anchors at 0.25 and 0.75, a length of 600 stores 100.
    const float extra = length - ParentArea().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    if (extra == _extraSize[axis]) return;
    _extraSize[axis] = extra;
    Reshape();
}

void AnchoredRect::SetOffsets(Vec2 min, Vec2 max) {
    _extraSize = max - min;
    // Offsets of 10 and -20 give an extra size of -30 and, with the pivot at 0.5, a position of
    // -5.
    SetAnchoredPosition(min + _extraSize * _pivot);
    Reshape();
}

void AnchoredRect::Stretch(const Insets& margins) {
    SetAnchors(Align::BottomLeft, Align::TopRight);
    // The upper offsets point outwards from the top right anchor, so margins there are negative.
    SetOffsets({margins.Left, margins.Bottom}, {-margins.Right, -margins.Top});
}

std::array<Vec3, 4> AnchoredRect::WorldCorners() const {
    const auto corner = [this](Vec2 at) { return Object().WorldPose().TransformPoint({Area().At(at), 0}); };
    return {corner(Align::BottomLeft), corner(Align::TopLeft), corner(Align::TopRight), corner(Align::BottomRight)};
}

Rect AnchoredRect::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starts from a real corner, since a default rectangle could pull the bounds towards the
    // origin.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
    return bounds;
}

Vec2 AnchoredRect::ScreenToLocal(Vec2 screenPoint) const {
    return Object().WorldPose().InverseTransformPoint(Canvas::ScreenToWorld(screenPoint));
}

AnchoredRect* AnchoredRect::Parent() const {
    const SceneObject* parent = Object().Parent();
    // A canvas ignores whatever rectangles lie above it, even when its object has a parent.
    return parent && !Object().Get<Canvas>() ? parent->GetInParents<AnchoredRect>() : nullptr;
}

void AnchoredRect::InvalidateLayout() {
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->InvalidateLayout();
}

void AnchoredRect::LayOutNow() {
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->LayOut();
}

Rect AnchoredRect::ParentArea() const {
    const AnchoredRect* parent = Parent();
    return parent ? parent->Area() : Rect();
}

void AnchoredRect::Reshape() {
    const Rect parentArea = ParentArea();
    for (const int axis : {0, 1}) {
        // The anchors say nothing about a size that fits the content, so the present one stays.
        if (FitsContent(axis)) continue;
        _size[axis] = parentArea.Size()[axis] * (_anchorMax - _anchorMin)[axis] + _extraSize[axis];
    }
    Place(parentArea);
    InvalidateLayout();
}

void AnchoredRect::Place(const Rect& parentArea) {
    const Vec2 origin = parentArea.At(glm::mix(_anchorMin, _anchorMax, _pivot));
    if (origin == _origin) return;
    // Must be read before `_origin` changes, as it is measured from there. With the origin going
    // from 100 to 200, an object at 130 keeps its anchored 30 and moves to 230.
    const Vec2 position = AnchoredPosition();
    _origin = origin;
    SetAnchoredPosition(position);
}

}  // namespace Halvex
