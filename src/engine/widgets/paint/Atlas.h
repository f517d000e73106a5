#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/Rect.h"

namespace Halvex {

class Bitmap;
class Texture;

/// One texture that many small pictures share, packed in shelves. It grows downwards, so texel positions last.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// The picture's texels: `Min` is its bottom left corner, which is the larger row. When there is no room, gives
    /// an empty place and counts as full from then on.
    Rect Add(const Bitmap& picture);
    bool IsFull() const { return _full; }

    const Texture& Sheet() const { return *_sheet; }

private:
    struct Shelf {
        int Top;
        int Height;
        int Used = 0;
    };

    Shelf* FindShelf(int width, int height);

    std::unique_ptr<Texture> _sheet;
    std::vector<Shelf> _shelves;
    bool _full = false;
};

}  // namespace Halvex
