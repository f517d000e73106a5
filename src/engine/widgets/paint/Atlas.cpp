/*
 * Packs pictures from left to right on shelves, which are stacked down a sheet of fixed width.
 * `Add` asks `FindShelf` for a place and then writes the texels; a taller sheet replaces the old
 * texture, so a reference from `Sheet` must not be kept across an `Add`.
 */
#include "engine/widgets/paint/Atlas.h"

#include "engine/render/Texture.h"

namespace Halvex {
namespace {

constexpr int SheetWidth = 2048;
constexpr int Growth = 1024;
constexpr int GreatestHeight = 4096;
/// Keeps filtering from reaching a neighbour.
constexpr int Gutter = 2;
constexpr int ShelfStep = 16;

}  // namespace

Atlas::Atlas() : _sheet(std::make_unique<Texture>(Bitmap(SheetWidth, Growth))) {}

Atlas::~Atlas() = default;

Rect Atlas::Add(const Bitmap& picture) {
    Shelf* shelf = FindShelf(picture.Width() + Gutter, picture.Height() + Gutter);
    if (!shelf) {
        _full = true;
        return {};
    }
    const int left = shelf->Used + Gutter / 2;
    const int top = shelf->Top + Gutter / 2;
    shelf->Used += picture.Width() + Gutter;
    _sheet->Update(picture, left, top);
    return {Vec2(left, top + picture.Height()), Vec2(left + picture.Width(), top)};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    // Rounded up so that similar heights share shelves: 37 becomes 48, and shelves up to 72 are
    // then accepted.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    const bool mustGrow = top + height > _sheet->Height();
    // Growing copies the whole sheet, so any shelf will do before that, however much of its height is wasted.
    const int tallest = mustGrow ? GreatestHeight : height + height / 2;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= tallest && shelf.Used + width <= SheetWidth) return &shelf;
    }

    if (top + height > GreatestHeight) return nullptr;
    if (mustGrow) {
        // In whole steps of growth: a bottom at 1030 gives 2048 rows. Pasting at the top left
        // keeps earlier places valid.
        Bitmap grown(SheetWidth, (top + height + Growth - 1) / Growth * Growth);
        grown.Paste(_sheet->Pixels(), 0, 0);
        _sheet = std::make_unique<Texture>(std::move(grown));
    }
    // The pointer holds only until the next shelf is added.
    return &_shelves.emplace_back(Shelf{top, height});
}

}  // namespace Halvex
