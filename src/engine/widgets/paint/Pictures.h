#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/widgets/paint/Atlas.h"
#include "engine/widgets/text/SetType.h"

namespace Halvex {

class Sprite;

struct GlyphPatch {
    /// In ems from the glyph's origin; empty for a blank.
    Rect Area;
    Rect Texels;
};

/// A sprite's drawing, and the sizes at which it has been painted.
struct Drawing {
    std::string Document;
    Vec2 Size{1, 1};
    std::optional<Insets> Border;
    std::map<int, Rect> TexelsByWidth;
};

/// Paints sprites and glyphs into the atlas when they are first asked for.
class Pictures {
public:
    /// How many texels a glyph's distance field reaches beyond its edge.
    static constexpr int GlyphReach = 11;
    /// The disc's field falls from 1 at its centre to a half at this many texels, and to 0 at twice as many.
    static constexpr int DiscRadius = 24;

    Pictures();

    const Atlas& Store() const { return _atlas; }
    Vec2 DiscCenter() const { return _discCenter; }

    const GlyphPatch& OfGlyph(Glyph glyph);
    /// Null, and logged once, when there is no such drawing.
    Drawing* Find(const Sprite& sprite);
    /// Painted at least that wide, within reason.
    Rect TexelsOf(const Sprite& sprite, Drawing& drawing, float pixelWidth);

private:
    Atlas _atlas;
    Vec2 _discCenter;
    std::unordered_map<uint64_t, GlyphPatch> _glyphs;
    std::unordered_map<std::string, std::optional<Drawing>> _drawings;
};

}  // namespace Halvex
