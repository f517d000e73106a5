#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/widgets/Rect.h"

namespace Halvex {

/// The rectangle of a widget, in canvas units, tied to two anchors in the rectangle above it. The object stands at the
/// pivot, and may be moved either way: by its anchored position or by its own.
///
/// Along an axis where the anchors coincide, a size of 0 means "as large as the content". That, like the work of the
/// layout groups, takes effect late in the frame, or at `LayOutNow`.
class AnchoredRect final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// How much larger it is meant to be than the space between its anchors.
    Vec2 ExtraSize() const { return _extraSize; }
    bool FitsContent(int axis) const { return _anchorMin[axis] == _anchorMax[axis] && _extraSize[axis] == 0; }

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _extraSize * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _extraSize; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it fill the rectangle above it, but for the margins.
    void Stretch(const Insets& margins = {});

    /// In the object's own space.
    Rect Area() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box round the corners, in the world's x and y.
    Rect WorldBounds() const;
    /// From window pixels to the object's own space, on a screen canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// The nearest rectangle above it; null for a canvas.
    AnchoredRect* Parent() const;

    /// Has its canvas laid out again before it is next drawn.
    void InvalidateLayout();
    /// Brings the sizes and places of everything on its canvas up to date.
    void LayOutNow();

private:
    friend class Layout;

    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }
    void OnParentChanged() override { InvalidateLayout(); }

    void SetLength(int axis, float length);
    Rect ParentArea() const;
    void Reshape();
    void Place(const Rect& parentArea);

    Vec2 _anchorMin = Align::Center;
    Vec2 _anchorMax = Align::Center;
    Vec2 _pivot = Align::Center;
    Vec2 _extraSize;
    Vec2 _size;
    /// Where the anchors were when it was last placed. The object's own position holds the rest.
    Vec2 _origin;
};

}  // namespace Halvex
