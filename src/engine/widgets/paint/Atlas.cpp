#include "engine/widgets/paint/Atlas.h"

#include "engine/render/Texture.h"

namespace Halvex {
namespace {

constexpr int SheetWidth = 2048;
constexpr int Growth = 512;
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
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.Height >= height && shelf.Height <= height + height / 2;
        if (suits && shelf.Used + width <= SheetWidth) return &shelf;
    }

    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    if (top + height > GreatestHeight) return nullptr;
    if (top + height > _sheet->Height()) {
        Bitmap grown(SheetWidth, (top + height + Growth - 1) / Growth * Growth);
        grown.Paste(_sheet->Pixels(), 0, 0);
        _sheet = std::make_unique<Texture>(std::move(grown));
    }
    return &_shelves.emplace_back(Shelf{top, height});
}

}  // namespace Halvex
