/*
 * Measures and places children in a row, a column or a grid. LinearLayout gathers them in _slots,
 * fits the widths, asks for heights at those widths, and when arranging fits the heights too
 * before it hands out the slots. Each measurement rebuilds _slots, so its sizes hold only until
 * the next one. GridLayout keeps no such list, as its cells follow from its options and width.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/WidgetWalk.h"

namespace Halvex {

LayoutRules LayoutElement::RulesOf(const AnchoredRect& rect) {
    const auto* element = rect.Object().Get<LayoutElement>();
    return element ? element->_rules : LayoutRules();
}

LayoutRules& LayoutElement::ChangeRules() {
    Rectangle().InvalidateLayout();
    // The caller writes through this after the layout was marked, so a later write through a kept
    // reference would not mark it again.
    return _rules;
}

void ForEachLaidOutChild(const SceneObject& object, const std::function<void(AnchoredRect&)>& visit) {
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        auto* rect = IsOnCanvas(child) ? child.Get<AnchoredRect>() : nullptr;
        if (rect && !LayoutElement::RulesOf(*rect).Floating) visit(*rect);
    }
}

LinearOptions& LinearLayout::ChangeOptions() {
    Rectangle().InvalidateLayout();
    return _options;
}

float LinearLayout::ContentWidth() {
    MeasureWidths();
    return Extent(0) + _options.Padding.Total().x;
}

float LinearLayout::ContentHeight(float width) {
    MeasureWithin(width - _options.Padding.Total().x);
    return Extent(1) + _options.Padding.Total().y;
}

void LinearLayout::ArrangeChildren() {
    const Rect area = Rectangle().Area();
    const Rect inner = area.Inside(_options.Padding);
    MeasureWithin(inner.Size().x);
    // MeasureWithin has fitted the widths; this fits the heights, which run along a column but
    // across a row.
    _along == Vertical ? FitAlong(inner.Size().y) : FitAcross(inner.Size().y);

    const float length = Extent(_along);
    const float start = inner.Min[_along] + (inner.Size()[_along] - length) * _options.Alignment[_along];
    float used = 0;
    for (const Slot& slot : _slots) {
        Vec2 corner = inner.Min + (inner.Size() - slot.Size) * _options.Alignment;
        // With y up, a column fills from the top: for a start of 20, a length of 60 and a first
        // child 20 high, that child reaches from 60 to 80.
        corner[_along] = start + (_along == Horizontal ? used : length - used - slot.Size.y);
        Layout::ArrangeInSlot(*slot.Child, area, {corner, corner + slot.Size});
        used += slot.Size[_along] + _options.Gap;
    }
}

void LinearLayout::MeasureWidths() {
    _slots.clear();
    ForEachLaidOutChild(Object(), [this](AnchoredRect& child) {
        _slots.push_back({&child, LayoutElement::RulesOf(child), {Layout::Width(child), 0}});
    });
}

void LinearLayout::MeasureWithin(float innerWidth) {
    MeasureWidths();
    _along == Horizontal ? FitAlong(innerWidth) : FitAcross(innerWidth);
    for (Slot& slot : _slots) slot.Size.y = Layout::Height(*slot.Child, slot.Size.x);
}

void LinearLayout::FitAlong(float room) {
    float totalFlex = 0;
    float totalSlack = 0;
    const auto slack = [this](const Slot& slot) {
        return slot.Child->FitsContent(_along) ? slot.Size[_along] - slot.Rules.MinSize[_along] : 0;
    };
    for (Slot& slot : _slots) {
        // A flexible child starts from its minimum, whatever its content asks for, and so has no
        // slack to give.
        if (slot.Rules.Flex > 0) slot.Size[_along] = slot.Rules.MinSize[_along];
        totalFlex += slot.Rules.Flex;
        totalSlack += slack(slot);
    }

    const float spare = room - Extent(_along);
    for (Slot& slot : _slots) {
        // With 300 to spare, shares of 1 and 2 add 100 and 200.
        if (spare > 0 && totalFlex > 0) slot.Size[_along] += spare * slot.Rules.Flex / totalFlex;
        // When 30 is lacking, slacks of 40 and 20 give up 20 and 10. The clamp stops each at its
        // minimum, and the rest overflows.
        if (spare < 0 && totalSlack > 0) slot.Size[_along] -= slack(slot) * Clamp01(-spare / totalSlack);
    }
}

void LinearLayout::FitAcross(float room) {
    const int across = 1 - _along;
    for (Slot& slot : _slots) {
        // A positive size of its own is kept, even beyond the room.
        if (slot.Child->ExtraSize()[across] > 0) continue;
        const bool stretched = _options.StretchAcross && !slot.Rules.Hug;
        slot.Size[across] = stretched ? room : std::min(slot.Size[across], room);
    }
}

float LinearLayout::Extent(int axis) const {
    // Without this, size() - 1 would wrap round to a huge unsigned number.
    if (_slots.empty()) return 0;
    float extent = axis == _along ? _options.Gap * static_cast<float>(_slots.size() - 1) : 0;
    for (const Slot& slot : _slots) {
        extent = axis == _along ? extent + slot.Size[axis] : std::max(extent, slot.Size[axis]);
    }
    return extent;
}

float GridLayout::ContentHeight(float) {
    int cells = 0;
    ForEachLaidOutChild(Object(), [&cells](AnchoredRect&) { ++cells; });
    // Rounds up: 7 cells in 3 columns take 3 rows. Columns must not be 0.
    const int rows = (cells + _options.Columns - 1) / _options.Columns;
    return std::max(0.0f, rows * (_options.CellHeight + _options.Gap) - _options.Gap) + _options.Padding.Total().y;
}

void GridLayout::ArrangeChildren() {
    const Rect area = Rectangle().Area();
    const Rect inner = area.Inside(_options.Padding);
    // The extra gap makes up for the last column having none after it: a width of 320, 3 columns
    // and a gap of 10 give a pitch of 110 and cells of 100.
    const Vec2 pitch((inner.Size().x + _options.Gap) / _options.Columns, _options.CellHeight + _options.Gap);
    const Vec2 cell = pitch - _options.Gap;
    int index = 0;
    ForEachLaidOutChild(Object(), [&](AnchoredRect& child) {
        const Vec2 place(index % _options.Columns, -(index / _options.Columns));
        const Vec2 corner = inner.At(Align::TopLeft) + pitch * place - Vec2(0, cell.y);
        Layout::ArrangeInSlot(child, area, {corner, corner + cell});
        ++index;
    });
}

}  // namespace Halvex
