#include "engine/widgets/text/Lettering.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Pictures.h"
#include "engine/widgets/text/Typesetter.h"

namespace Halvex {
namespace {

constexpr float FieldPerTexel = 0.5f / Pictures::GlyphReach;
constexpr float FieldPerEm = FieldPerTexel * Typesetter::EmPixels;
/// Past the ink, in texels, what a sample can take in: the filter's reach, and the ink's box rounded out to whole
/// pixels.
constexpr float SampleReach = 2;
/// The blur of an edge, as assets/shaders/canvas.glsl works it out: for each texel that a pixel spans, and the least.
constexpr float BlurPerTexel = 0.65f;
constexpr float LeastBlur = 0.001f;

enum class Coat { Behind, Letters };

/// A glyph's field reaches past its ink as far as the widest outline needs, but a coat shows only as far as its own
/// edge and that edge's blur. On the screen, where the blur is known, this many texels of each side of a glyph's patch
/// would be painted clear by the coat, and are left out.
float ClearMargin(const Painter& painter, const Brush& brush, float size) {
    const std::optional<float> texelsPerPixel = painter.TexelsPerPixel(Typesetter::EmPixels / size);
    if (!texelsPerPixel) return 0;
    const float blur = std::max(*texelsPerPixel * FieldPerTexel * BlurPerTexel, brush.Softness) + LeastBlur;
    const float reach = (0.5f - brush.Edge + blur) / FieldPerTexel + SampleReach;
    return std::max(Pictures::GlyphReach - reach, 0.0f);
}

void PaintCoat(Painter& painter, const SetType& type, Vec2 topLeft, float size, const Brush& brush, Coat coat) {
    const Brush asItIs{.Tint = Colors::White.WithAlpha(brush.Tint.A)};
    const float margin = ClearMargin(painter, brush, size);
    for (const auto& [glyph, position] : type.Glyphs) {
        if (glyph.IsColored && coat == Coat::Behind) continue;
        const GlyphPatch& patch = painter.Stock().OfGlyph(glyph);
        if (patch.Area.IsEmpty()) continue;
        const Vec2 origin = topLeft + position * size;
        Rect area{origin + patch.Area.Min * size, origin + patch.Area.Max * size};
        Rect texels = patch.Texels;
        if (!glyph.IsColored && margin > 0) {
            const Vec2 cut = margin / glm::abs(texels.Size());
            area = {area.At(cut), area.At(Vec2(1) - cut)};
            texels = {texels.At(cut), texels.At(Vec2(1) - cut)};
        }
        painter.Quad(area, texels, glyph.IsColored ? asItIs : brush);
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
