#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace Halvex {

struct LayoutRules {
    Vec2 MinSize;
    /// For a width that follows the content: beyond it, a text wraps or shrinks.
    float MaxWidth = Cascade::Far;
    /// Its share of the room that is left in a row or column, on top of its minimum size.
    float Flex = 0;
    /// Across a row or column, it takes the size of its content instead of being stretched.
    bool Hug = false;
    /// It keeps its own anchors, takes no slot in a group and adds nothing to its parent's size.
    bool Floating = false;
};

/// Tells the layout how to treat its object.
class LayoutElement final : public Widget {
public:
    static LayoutRules RulesOf(const AnchoredRect& rect);

    const LayoutRules& Rules() const { return _rules; }
    /// The layout is redone after the change.
    LayoutRules& ChangeRules();

    float ContentWidth() override { return _rules.MinSize.x; }
    float ContentHeight(float) override { return _rules.MinSize.y; }

private:
    LayoutRules _rules;
};

/// Calls `visit` for each child that is switched on and does not float.
void ForEachLaidOutChild(const SceneObject& object, const std::function<void(AnchoredRect&)>& visit);

/// Base of the widgets that size and place their object's children.
class LayoutGroup : public Widget {
public:
    virtual void ArrangeChildren() = 0;

private:
    void OnEnable() override { Rectangle().InvalidateLayout(); }
};

struct LinearOptions {
    float Gap = 0;
    Insets Padding;
    /// Where the children go when they leave room to spare.
    Vec2 Alignment = Align::Center;
    /// Whether children without a size of their own fill it from side to side, in a column, or from top to bottom.
    bool StretchAcross = false;
};

/// Lines children up from left to right or from top to bottom. When they do not fit, those without a size of their
/// own give way.
class LinearLayout final : public LayoutGroup {
public:
    enum Direction { Horizontal, Vertical };

    explicit LinearLayout(Direction direction, LinearOptions options = {}) : _along(direction), _options(options) {}

    LinearOptions& ChangeOptions();

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void ArrangeChildren() override;

private:
    struct Slot {
        AnchoredRect* Child;
        LayoutRules Rules;
        Vec2 Size;
    };

    void MeasureWidths();
    void MeasureWithin(float innerWidth);
    void FitAlong(float room);
    void FitAcross(float room);
    float Extent(int axis) const;

    int _along;
    LinearOptions _options;
    std::vector<Slot> _slots;
};

struct GridOptions {
    int Columns = 3;
    float CellHeight = 200;
    float Gap = 0;
    Insets Padding;
};

/// Lays children out row by row in equal cells that share its width.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(GridOptions options) : _options(options) {}

    float ContentHeight(float width) override;
    void ArrangeChildren() override;

private:
    GridOptions _options;
};

}  // namespace Halvex
