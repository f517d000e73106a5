/*
 * Sizes are gathered from below and places are handed down. Width and Height ask widgets and
 * stacked children what they need, while Arrange settles a rectangle's size, places it and goes on
 * to its content. Where a size follows the content, Arrange measures first. An enabled LayoutGroup
 * takes over its non-floating children and places them through ArrangeInSlot.
 */
#include "engine/widgets/Layout.h"

#include "base/Log.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/WidgetWalk.h"

namespace Halvex {
namespace {

LayoutGroup* EnabledGroup(const SceneObject& object) {
    auto* group = object.Get<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

bool IsStretched(const AnchoredRect& rect, int axis) {
    return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

bool HasOwnLength(const AnchoredRect& rect, int axis) {
    return !IsStretched(rect, axis) && !rect.FitsContent(axis);
}

/// What the margins of a stretched child add to the room that it needs.
float Margins(const AnchoredRect& child, int axis) {
    // Extra size is negative where margins cut into the stretch: margins of 10 and 20 make it -30,
    // which adds 30 here.
    return IsStretched(child, axis) ? -child.ExtraSize()[axis] : 0;
}

/// Without a group, children lie on top of one another and the largest counts.
template <class Function>
void ForEachStackedChild(const SceneObject& object, const Function& visit) {
    if (!EnabledGroup(object)) ForEachLaidOutChild(object, visit);
}

}  // namespace

float Layout::Width(AnchoredRect& rect) {
    if (HasOwnLength(rect, 0)) return rect._extraSize.x;
    float width = 0;
    ForEachWidget(rect.Object(), [&](Widget& widget) { width = std::max(width, widget.ContentWidth()); });
    ForEachStackedChild(rect.Object(),
                        [&](AnchoredRect& child) { width = std::max(width, Width(child) + Margins(child, 0)); });
    return std::min(width, LayoutElement::RulesOf(rect).MaxWidth);
}

float Layout::Height(AnchoredRect& rect, float width) {
    if (HasOwnLength(rect, 1)) return rect._extraSize.y;
    float height = 0;
    ForEachWidget(rect.Object(), [&](Widget& widget) { height = std::max(height, widget.ContentHeight(width)); });
    ForEachStackedChild(rect.Object(), [&](AnchoredRect& child) {
        // The child is measured at the width that it would get inside this one, or a text that
        // wraps would report the wrong height.
        height = std::max(height, Height(child, AnchoredWidth(child, width)) + Margins(child, 1));
    });
    return height;
}

void Layout::Arrange(AnchoredRect& rect, const Rect& parentArea) {
    const float heightBetweenAnchors = parentArea.Size().y * (rect._anchorMax.y - rect._anchorMin.y);
    rect._size.x = AnchoredWidth(rect, parentArea.Size().x);
    rect._size.y = rect.FitsContent(1) ? Height(rect, rect._size.x) : heightBetweenAnchors + rect._extraSize.y;
    rect.Place(parentArea);
    ArrangeContent(rect);
}

void Layout::ArrangeInSlot(AnchoredRect& rect, const Rect& parentArea, const Rect& slot) {
    rect._anchorMin = rect._anchorMax = Align::TopLeft;
    rect._size = slot.Size();
    rect._origin = parentArea.At(Align::TopLeft);
    // The position runs from the anchor to the pivot: for a slot from (10, 40) to (110, 90), a
    // centred pivot and a parent corner at (0, 100), it is (60, -35).
    rect.SetAnchoredPosition(slot.At(rect._pivot) - rect._origin);
    ArrangeContent(rect);
}

float Layout::AnchoredWidth(AnchoredRect& rect, float parentWidth) {
    if (rect.FitsContent(0)) return Width(rect);
    return parentWidth * (rect._anchorMax.x - rect._anchorMin.x) + rect._extraSize.x;
}

void Layout::ArrangeContent(AnchoredRect& rect) {
    LayoutGroup* group = EnabledGroup(rect.Object());
    if (group) group->ArrangeChildren();
    ArrangeLooseChildren(rect.Object(), rect.Area(), group != nullptr);
    // Widgets are told last, once all below has its size; ListView counts on this when it reads
    // its content's length.
    ForEachWidget(rect.Object(), [](Widget& widget) { Guarded([&] { widget.OnLaidOut(); }); });
}

void Layout::ArrangeLooseChildren(const SceneObject& object, const Rect& area, bool hasGroup) {
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        if (!IsOnCanvas(child)) continue;
        auto* rect = child.Get<AnchoredRect>();
        if (!rect) {
            // An object without a rectangle is passed through: its children anchor to the same
            // area, even in a group, which gives them no slot.
            ArrangeLooseChildren(child, area, false);
        } else if (!hasGroup || LayoutElement::RulesOf(*rect).Floating) {
            Arrange(*rect, area);
        }
    }
}

}  // namespace Halvex
