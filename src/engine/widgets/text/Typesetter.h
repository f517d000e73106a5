#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/widgets/text/SetType.h"

namespace Halvex {

struct TypeOptions {
    /// In ems; with 0, lines end only where the text says so.
    float Width = 0;
    /// From 0 for flush left to 1 for flush right.
    float Alignment = 0;
    bool BreaksWords = false;
    /// When set, what does not fit into so many lines is cut off with an ellipsis.
    int MostLines = 0;
};

struct GlyphPicture {
    Bitmap Pixels;
    /// From the glyph's origin to the picture's top left corner, in pixels, y up.
    Vec2 Corner;
};

/// Shapes and wraps text in the game's typeface, with fallbacks for other scripts and for emoji, and paints glyphs.
class Typesetter {
public:
    /// The one size at which glyphs are painted.
    static constexpr int EmPixels = 64;

    explicit Typesetter(const std::string& languageCode);
    ~Typesetter();

    /// Decides which forms the characters take that Chinese, Japanese and Korean share.
    void SetLanguage(const std::string& code);

    /// Bytes that are not UTF-8 are shown as replacement characters.
    void Set(std::string_view text, const TypeOptions& options, SetType& type);

    /// White unless it is coloured, with a clear margin all round.
    GlyphPicture Paint(Glyph glyph, int margin) const;
    Bitmap PaintEmoji(const std::string& emoji, int side) const;

private:
    struct Fonts;

    std::unique_ptr<Fonts> _fonts;
};

}  // namespace Halvex
