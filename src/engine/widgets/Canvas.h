#pragma once

#include "engine/widgets/Widget.h"

namespace Halvex {

/// The top of a tree of widgets, which are drawn in the order of the tree.
///
/// A screen canvas is 1080 units wide and at least 1920 high: a tall window gives it more height, and in a wide one it
/// is a column in the middle. It stands at the world's origin and is 10 world units high, as an orthographic camera
/// of half-height 5 on the z axis sees it. A world canvas stands wherever its object is put, at the object's scale,
/// faces -z and takes no touches.
class Canvas final : public Widget {
public:
    static constexpr Vec2 DesignSize{1080, 1920};
    static constexpr float WorldHalfHeight = 5;

    enum class Space { Screen, World, WorldOnTop };

    /// Screen canvases of a higher order are in front.
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}
    explicit Canvas(Space space) : _space(space) {}

    bool IsOnScreen() const { return _space == Space::Screen; }
    Space DrawnIn() const { return _space; }
    int SortOrder() const { return _sortOrder; }

    /// Screen points are window pixels from the bottom left.
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint);
    /// The whole window, in the world's x and y.
    static Rect WindowBounds();
    /// Window pixels to one unit of a screen canvas.
    static float PixelsPerUnit();

    void InvalidateLayout() { _layoutIsStale = true; }
    /// Does nothing unless something has changed since the last time.
    void LayOut();

    void Affect(Cascade& cascade) const override;

private:
    void OnCreate() override { FitWindow(); }
    void OnEnable() override;
    void OnDisable() override;

    void FitWindow();

    Space _space = Space::Screen;
    int _sortOrder = 0;
    bool _layoutIsStale = true;
    bool _layingOut = false;
};

}  // namespace Halvex
