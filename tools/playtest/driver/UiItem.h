#pragma once

#include <string>
#include <vector>

#include "base/Math.h"

namespace Halvex {

class JsonFields;

/// A text or a control that is on the screen: one entry of the answer to `ui`.
struct UiItem {
    std::string Name;
    /// The type of its view model.
    std::string Screen;
    std::string Text;
    /// Left, top, width and height.
    Vec4 Rect;
    /// A tap at its centre would reach it.
    bool Control = false;
    bool Overflows = false;

    /// From back to front.
    static std::vector<UiItem> AllVisible();

    Vec2 Center() const { return {Rect.x + Rect.z / 2, Rect.y + Rect.w / 2}; }
    void Describe(JsonFields& fields);
};

}  // namespace Halvex
