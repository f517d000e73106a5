#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/widgets/paint/Atlas.h"
#include "engine/widgets/text/SetType.h"

namespace Halvex {

class Sprite;

struct GlyphPatch {
    /// In ems from the glyph's origin; empty for a blank.
    Rect Area;
    Rect Texels;
};

/// Corners in fractions of a picture from its bottom left, in turn round a part of it.
using PicturePart = std::array<Vec2, 4>;

/// A sprite's drawing, and the sizes at which it has been painted.
struct Drawing {
    std::string Document;
    Vec2 Size{128, 128};
    std::optional<Insets> Border;
    std::map<int, Rect> TexelsByWidth;
};

/// The distance field of a disc, which rounded shapes are cut from.
struct DiscPatch {
    /// In texels. The field goes on for as far again.
    static constexpr int Radius = 24;

    Vec2 Center;
    float FieldPerTexel;
};

/// Paints sprites and glyphs into the atlas when they are first asked for.
class Pictures {
public:
    /// How many texels a glyph's distance field reaches beyond its edge.
    static constexpr int GlyphReach = 11;

    Pictures();

    const Atlas& Store() const { return _atlas; }
    /// Its field is gentle enough for any blur, but has too few steps at the edge for large, sharp corners.
    const DiscPatch& SoftDisc() const { return _softDisc; }
    const DiscPatch& SharpDisc() const { return _sharpDisc; }

    const GlyphPatch& OfGlyph(Glyph glyph);
    /// Null, and logged once, when there is no such drawing.
    Drawing* Find(const Sprite& sprite);
    /// Painted at least that wide, within reason.
    Rect TexelsOf(const Sprite& sprite, Drawing& drawing, float pixelWidth);
    /// For a large square picture that is mostly clear round its middle, such as rays, the parts of it that show:
    /// what lies outside them is clear, and so is whatever filtering reaches of it. Null where all of it is drawn.
    const std::vector<PicturePart>* ShownParts(const Rect& texels) const;

private:
    Atlas _atlas;
    DiscPatch _softDisc;
    DiscPatch _sharpDisc;
    std::unordered_map<uint64_t, GlyphPatch> _glyphs;
    std::unordered_map<std::string, std::optional<Drawing>> _drawings;
    /// By the bottom left corner of the picture's texels.
    std::map<std::pair<float, float>, std::vector<PicturePart>> _shownParts;
};

}  // namespace Halvex
