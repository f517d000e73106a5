#pragma once

#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace Halvex {

struct Glyph {
    /// Which of the typesetter's fonts it is from.
    uint16_t Font = 0;
    bool IsColored = false;
    uint32_t Index = 0;
};

/// A text broken into lines and turned into glyphs. Lengths are in ems, so it serves for any size.
struct SetType {
    /// The same for every script, so that a line does not jump when it borrows from another font.
    static constexpr float LineHeight = 1.25f;

    struct Placed {
        Halvex::Glyph Glyph;
        /// Its origin on the baseline, from the top left corner of the text, y up.
        Vec2 Position;
    };

    std::vector<Placed> Glyphs;
    float Width = 0;
    int Lines = 1;
    float LastLineEnd = 0;
};

}  // namespace Halvex
