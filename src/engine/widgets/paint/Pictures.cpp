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

/// A square picture is looked at in sectors of a degree round its middle, for the parts of it that show.
constexpr int Sectors = 360;
constexpr int SectorsPerEighth = Sectors / 8;
constexpr int LeastSideWithParts = 256;
/// Near the middle every sector holds something, so the square there is drawn whole.
constexpr float MiddleShare = 0.25f;
/// Below this share of clear sectors, drawing the picture whole costs less than its parts.
constexpr float LeastClearShare = 0.25f;
/// How far from a texel that is not clear a sample can take it in: filtering reaches the texels on either side.
constexpr float Reach = 3;

/// Where a line from the middle at the start of a sector leaves a square of that share of the picture's size, in
/// fractions of the picture. Each eighth of a turn runs along one side, and begins exactly on a corner or an axis.
Vec2 Exit(int sector, float share) {
    Vec2 direction;
    if (sector % SectorsPerEighth == 0) {
        const int eighth = sector / SectorsPerEighth % 8;
        constexpr Vec2 starts[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        direction = starts[eighth];
    } else {
        const float angle = 2 * Pi * static_cast<float>(sector) / Sectors;
        direction = Vec2(std::cos(angle), std::sin(angle));
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    }
    return Vec2(0.5f) + direction * (0.5f * share);
}

/// For each sector, how far out it holds a texel that is not clear, or that filtering reaches one from, outside the
/// middle square: as the share of the picture's size of the square that holds them all, or 0 for none. Walking
/// outwards from any such texel ends at a clear one or at the edge, so the texels on those borders will do.
std::vector<float> ShownSectors(const Bitmap& picture) {
    const int side = picture.Width();
    const float half = static_cast<float>(side) / 2;
    const float middle = half * MiddleShare;
    std::vector<float> shown(Sectors, 0);
    const auto isClear = [&](int x, int y) { return picture.At(x, y) == Pixel{}; };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (isClear(x, y)) continue;
            const bool onBorder = x == 0 || y == 0 || x == side - 1 || y == side - 1 || isClear(x - 1, y) ||
                                  isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1);
            // Rows count from the top, and angles from the right, anticlockwise.
            const Vec2 offset(static_cast<float>(x) + 0.5f - half, half - static_cast<float>(y) - 0.5f);
            const float extent = std::max(std::abs(offset.x), std::abs(offset.y)) + Reach;
            if (!onBorder || extent < middle) continue;
            const float distance = glm::length(offset);
            const float spread = distance > Reach ? std::asin(Reach / distance) : Pi;
            const float angle = std::atan2(offset.y, offset.x);
            const int first = static_cast<int>(std::floor((angle - spread) / (2 * Pi) * Sectors));
            const int last = static_cast<int>(std::floor((angle + spread) / (2 * Pi) * Sectors));
            for (int sector = first; sector <= std::min(last, first + Sectors - 1); ++sector) {
                float& share = shown[(sector % Sectors + Sectors) % Sectors];
                share = std::max(share, std::min(extent / half, 1.0f));
            }
        }
    }
    return shown;
}

/// The middle square in a fan of one triangle for each run of sectors, and the runs that show out as far as they
/// hold something. Where two parts meet they share their corners, so that no pixel on the seam is drawn twice or left
/// out: a run that goes on past an eighth of a turn keeps one reach.
std::vector<PicturePart> FindShownParts(const Bitmap& picture) {
    if (picture.Width() != picture.Height() || picture.Width() < LeastSideWithParts) return {};
    std::vector<float> shown = ShownSectors(picture);
    if (static_cast<float>(std::ranges::count_if(shown, [](float share) { return share > 0; })) >
        (1 - LeastClearShare) * Sectors) {
        return {};
    }
    // A run that crosses the start of the turn is measured from its end.
    const auto firstClear = std::ranges::find(shown, 0.0f);
    if (firstClear == shown.end()) return {};
    for (int start = static_cast<int>(firstClear - shown.begin()), step = 0; step < Sectors;) {
        int length = 0;
        float reach = 0;
        while (length < Sectors && shown[(start + length) % Sectors] > 0) {
            reach = std::max(reach, shown[(start + length) % Sectors]);
            ++length;
        }
        for (int i = 0; i < length; ++i) shown[(start + i) % Sectors] = reach;
        step += std::max(length, 1);
        start = (start + std::max(length, 1)) % Sectors;
    }

    std::vector<PicturePart> parts;
    for (int first = 0; first < Sectors;) {
        int end = first + 1;
        while (end < Sectors && end % SectorsPerEighth != 0 && (shown[end] > 0) == (shown[first] > 0)) ++end;
        const Vec2 innerFirst = Exit(first, MiddleShare);
        const Vec2 innerEnd = Exit(end, MiddleShare);
        parts.push_back({Vec2(0.5f), innerFirst, innerEnd, innerEnd});
        if (shown[first] > 0)
            parts.push_back({innerFirst, Exit(first, shown[first]), Exit(end, shown[first]), innerEnd});
        first = end;
    }
    return parts;
}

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
    if (!picture) {
        Log::Error("The sprite '{}' cannot be read", sprite.Name());
        return {};
    }
    entry->second = _atlas.Add(*picture);
    std::vector<PicturePart> parts = FindShownParts(*picture);
    if (!parts.empty() && entry->second.Min != entry->second.Max) {
        _shownParts[{entry->second.Min.x, entry->second.Min.y}] = std::move(parts);
    }
    return entry->second;
}

const std::vector<PicturePart>* Pictures::ShownParts(const Rect& texels) const {
    const auto found = _shownParts.find({texels.Min.x, texels.Min.y});
    return found == _shownParts.end() ? nullptr : &found->second;
}

}  // namespace Halvex
