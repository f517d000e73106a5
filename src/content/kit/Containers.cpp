/*
 * Builds the kit's containers from three ways of placing children: a plain stack, where they keep
 * their own anchors, a `LinearLayout` and a `GridLayout`. Panels, cards and chips are columns and
 * rows with a look added. The scrolling pieces compose a view component and bind a content object
 * to it.
 */
#include "content/kit/Kit.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ListView.h"

namespace Halvex::Kit {
namespace {

/// Leaves room for the lips of the slabs inside.
constexpr Insets ScrollPadding{0, 4, 0, 20};

// The layout is added in the piece's first step, so `Gap`, `Padding` and `Aligned` later in a
// chain find it and replace these options.
Piece Line(std::string name, LinearLayout::Direction direction, LinearOptions options) {
    return Piece(std::move(name), [=](SceneObject& object) { object.Add<LinearLayout>(direction, options); });
}

}  // namespace

Piece Stack(Pieces children) {
    return Piece("Stack").Holding(std::move(children));
}

Piece Column(Pieces children) {
    return Line("Column", LinearLayout::Vertical, {.Gap = Theme::Gap, .Alignment = Align::Top, .StretchAcross = true})
        .Holding(std::move(children));
}

Piece Row(Pieces children) {
    return Line("Row", LinearLayout::Horizontal, {.Gap = Theme::Gap}).Holding(std::move(children));
}

Piece Grid(int columns, float cellHeight, Pieces children) {
    const GridOptions options{.Columns = columns, .CellHeight = cellHeight, .Gap = Theme::Gap};
    return Piece("Grid", [=](SceneObject& object) { object.Add<GridLayout>(options); }).Holding(std::move(children));
}

Piece Spacer() {
    return Piece("Spacer").Flex();
}

Piece Scroll(Pieces children) {
    // Held by its top edge, the content grows downwards.
    const Piece content = Column(std::move(children)).Named("Content").Padding(ScrollPadding).AlongTop().Floating();
    return Compose<ScrollView>([content](ScrollView& view) { return Stack({content.Bind(view.Wiring()._content)}); });
}

Piece List() {
    return Compose<ListView>([](ListView& list) {
        // The gap and padding go to the `ListView` itself, as its content object is given no
        // `LinearLayout` to hold them.
        list.Gap = Theme::Gap;
        list.Padding = ScrollPadding;
        return Stack({Piece("Content").Height(1).AlongTop().Floating().Bind(list.Wiring()._content)});
    });
}

Piece Panel(Pieces children) {
    return Column(std::move(children)).Named("Panel").Padding(Theme::Margin).Raised(Theme::Paper, Theme::PanelRadius);
}

Piece Card(Pieces children, Color color) {
    return Row(std::move(children))
        .Named("Card")
        .Padding({28, 20})
        .Aligned(Align::Left)
        .Backed(color, Theme::CardRadius);
}

Piece Chip(Pieces children) {
    return Row(std::move(children)).Named("Chip").Gap(12).Padding({28, 10}).Hug().Backed(Theme::Glass, Theme::Round);
}

}  // namespace Halvex::Kit
