#pragma once

#include "base/Math.h"

namespace Halvex {

/// The widths of four margins.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }

    float Left;
    float Top;
    float Right;
    float Bottom;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    /// The point that lies these fractions of the way across and up.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }

    bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }

    Rect Overlap(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Inside(const Insets& by) const { return {Min + Vec2(by.Left, by.Bottom), Max - Vec2(by.Right, by.Top)}; }
};

/// Points of a rectangle as fractions of its size: for anchors, pivots and alignment.
namespace Align {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Align

}  // namespace Halvex
