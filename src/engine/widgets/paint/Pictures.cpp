#include "engine/widgets/paint/Pictures.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/DistanceField.h"
#include "engine/widgets/text/Typesetter.h"

namespace Halvex {
namespace {

/// Sizes are rounded up to one of these steps, so that a picture that grows is not painted anew in every frame.
constexpr float SizesPerDoubling = 3;
constexpr float ShortestSide = 16;
constexpr float LongestSide = 1024;
/// A drawing with a small viewBox saves room in the atlas when it is shown large.
constexpr float GreatestEnlargement = 4;

constexpr int SharpDiscReach = 4;

DiscPatch AddDisc(Atlas& atlas, int reach) {
    constexpr int middle = 2 * DiscPatch::Radius;
    const float fieldPerTexel = 0.5f / reach;
    Bitmap disc(2 * middle + 1, 2 * middle + 1);
    for (int y = 0; y < disc.Height(); ++y) {
        for (int x = 0; x < disc.Width(); ++x) {
            const float field = 0.5f + (DiscPatch::Radius - glm::length(Vec2(x - middle, y - middle))) * fieldPerTexel;
            disc.At(x, y) = Pixel::From(Colors::White.WithAlpha(Clamp01(field)));
        }
    }
    return {atlas.Add(disc).Center(), fieldPerTexel};
}

std::optional<Vec4> FourNumbers(std::string_view document, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    const size_t start = document.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    document.remove_prefix(start + opening.size());
    const std::vector<std::string> words = Split(document.substr(0, document.find('"')), ' ');
    if (words.size() != 4) return std::nullopt;
    const auto number = [&words](int index) { return ParseFloat(words[index]).value_or(0); };
    return Vec4(number(0), number(1), number(2), number(3));
}

std::optional<Drawing> LoadDrawing(const std::string& name) {
    const std::string document = ReadFile(AssetPath("sprites/" + name + ".svg")).value_or("");
    const std::optional<Vec4> box = FourNumbers(document, "viewBox");
    if (!box || box->z <= 0 || box->w <= 0) {
        Log::Error("The sprite '{}' is missing, or has no viewBox", name);
        return std::nullopt;
    }
    Drawing drawing{document, {box->z, box->w}};
    if (const auto border = FourNumbers(document, "data-border")) {
        drawing.Border = Insets(border->x, border->y, border->z, border->w);
    }
    return drawing;
}

}  // namespace

Pictures::Pictures() : _softDisc(AddDisc(_atlas, DiscPatch::Radius)), _sharpDisc(AddDisc(_atlas, SharpDiscReach)) {}

const GlyphPatch& Pictures::OfGlyph(Glyph glyph) {
    const auto [entry, isNew] = _glyphs.try_emplace(uint64_t{glyph.Font} << 32 | glyph.Index);
    if (!isNew) return entry->second;

    auto [pixels, corner] = Widgets::Get().Fonts().Paint(glyph, glyph.IsColored ? 1 : GlyphReach);
    if (pixels.Width() == 0) return entry->second;
    if (!glyph.IsColored) TurnIntoDistanceField(pixels, GlyphReach);
    constexpr float em = Typesetter::EmPixels;
    const Rect area{(corner - Vec2(0, pixels.Height())) / em, (corner + Vec2(pixels.Width(), 0)) / em};
    return entry->second = {area, _atlas.Add(pixels)};
}

Drawing* Pictures::Find(const Sprite& sprite) {
    const auto [entry, isNew] = _drawings.try_emplace(sprite.Name());
    if (isNew) entry->second = sprite.IsEmoji() ? Drawing() : LoadDrawing(sprite.Name());
    return entry->second ? &*entry->second : nullptr;
}

Rect Pictures::TexelsOf(const Sprite& sprite, Drawing& drawing, float pixelWidth) {
    const float longest = std::max(drawing.Size.x, drawing.Size.y);
    const float widest = drawing.Size.x * std::min(GreatestEnlargement, LongestSide / longest);
    const float step = std::ceil(std::log2(std::max(pixelWidth, ShortestSide)) * SizesPerDoubling);
    const int width = static_cast<int>(std::min(std::exp2(step / SizesPerDoubling), widest));

    const auto [entry, isNew] = drawing.TexelsByWidth.try_emplace(width);
    if (!isNew) return entry->second;
    const std::optional<Bitmap> picture = sprite.IsEmoji() ? Widgets::Get().Fonts().PaintEmoji(sprite.Name(), width)
                                                           : Bitmap::DecodeSvg(drawing.Document, width);
    if (picture) return entry->second = _atlas.Add(*picture);
    Log::Error("The sprite '{}' cannot be read", sprite.Name());
    return {};
}

}  // namespace Halvex
