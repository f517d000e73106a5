#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace Halvex {

/// Calls `visit` with each enabled component of that kind on the object.
template <class Kind = Widget, class Function>
void ForEachWidget(const SceneObject& object, const Function& visit) {
    // By index, since a widget may add its rectangle meanwhile.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* widget = dynamic_cast<Kind*>(object.Components()[i].get());
        if (widget && widget->IsEnabled()) visit(*widget);
    }
}

/// Whether a child is switched on and belongs to its parent's canvas.
inline bool IsOnCanvas(const SceneObject& child) {
    return child.IsActiveSelf() && !child.IsDestroyed() && !child.Get<Canvas>();
}

/// Calls `visit(widget, cascade)` for the widgets of an object and of those below it, from back to front, passing
/// over what is faded out or wholly masked.
template <class Function>
void WalkWidgets(const SceneObject& object, Cascade cascade, const Function& visit) {
    ForEachWidget(object, [&](Widget& widget) { widget.Affect(cascade); });
    if (cascade.Alpha <= 0 || cascade.Clip.IsEmpty()) return;
    ForEachWidget(object, [&](Widget& widget) { visit(widget, cascade); });
    for (const auto& child : object.Children()) {
        if (IsOnCanvas(*child)) WalkWidgets(*child, cascade, visit);
    }
}

}  // namespace Halvex
