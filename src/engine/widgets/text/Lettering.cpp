#include "engine/widgets/text/Lettering.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Pictures.h"
#include "engine/widgets/text/Typesetter.h"

namespace Halvex {
namespace {

constexpr float FieldPerTexel = 0.5f / Pictures::GlyphReach;
constexpr float FieldPerEm = FieldPerTexel * Typesetter::EmPixels;

enum class Coat { Behind, Letters };

void PaintCoat(Painter& painter, const SetType& type, Vec2 topLeft, float size, const Brush& brush, Coat coat) {
    const Brush asItIs{.Tint = Colors::White.WithAlpha(brush.Tint.A)};
    for (const auto& [glyph, position] : type.Glyphs) {
        if (glyph.IsColored && coat == Coat::Behind) continue;
        const GlyphPatch& patch = painter.Stock().OfGlyph(glyph);
        if (patch.Area.IsEmpty()) continue;
        const Vec2 origin = topLeft + position * size;
        const Rect area{origin + patch.Area.Min * size, origin + patch.Area.Max * size};
        painter.Quad(area, patch.Texels, glyph.IsColored ? asItIs : brush);
    }
}

}  // namespace

void PaintLettering(Painter& painter, const SetType& type, Vec2 topLeft, float size, const TextStyle& style) {
    const Brush outline{.Tint = style.OutlineColor.WithAlpha(style.OutlineColor.A * style.Tint.A),
                        .FieldPerTexel = FieldPerTexel,
                        .Edge = 0.5f - style.OutlineWidth * FieldPerEm};
    if (style.ShadowDrop > 0) {
        PaintCoat(painter, type, topLeft - Vec2(0, style.ShadowDrop * size), size, outline, Coat::Behind);
    }
    if (style.OutlineWidth > 0) PaintCoat(painter, type, topLeft, size, outline, Coat::Behind);
    PaintCoat(painter, type, topLeft, size, {.Tint = style.Tint, .FieldPerTexel = FieldPerTexel}, Coat::Letters);
}

}  // namespace Halvex
