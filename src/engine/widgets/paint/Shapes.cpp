/*
 * Turns rounded rectangles and sprites into textured quads and hands them to the Painter, which
 * gathers them for its next flush. Bordered sprites and rounded rectangles both go through nine
 * slices, so their corners keep their shape while the middle stretches. Other sprites are fitted
 * to the area, given texels from their own texture or the atlas, and then cropped to it. Areas and
 * texel rects are paired corner by corner from Min to Max, so each step must change both alike.
 */
#include "engine/widgets/paint/Shapes.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Pictures.h"

namespace Halvex {
namespace {

// A corner has 11 points, both ends included, which makes 44 round a whole shape.
constexpr int StepsPerCorner = 10;
/// In pixels.
constexpr float LargeRadius = 12;

/// `inner` and `innerTexels` are the middle of the nine slices.
void PaintSlices(Painter& painter, const Rect& area, const Rect& inner, const Rect& texels, const Rect& innerTexels,
                 const Brush& brush) {
    // Four lines on each axis bound three spans, so slice (1, 1) is exactly `inner`.
    const Vec2 lines[] = {area.Min, inner.Min, inner.Max, area.Max};
    const Vec2 texelLines[] = {texels.Min, innerTexels.Min, innerTexels.Max, texels.Max};
    const auto slice = [](const Vec2* grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Quad(slice(lines, x, y), slice(texelLines, x, y), brush);
    }
}

void PaintBordered(Painter& painter, const Sprite& sprite, Drawing& drawing, const Rect& area, const Brush& brush) {
    // The width asked for is the drawing's own, not the area's, because the borders are never
    // drawn larger than that.
    const Rect texels = painter.Stock().TexelsOf(sprite, drawing, drawing.Size.x * painter.PixelsPerUnit());
    const Rect middle = Rect{{}, drawing.Size}.Inside(*drawing.Border);
    const Vec2 fit = area.Size() / glm::max(drawing.Border->Total(), 1.0f);
    // Borders shrink together when they don't fit: 20 on either side in an area 30 wide gives 30 /
    // 40 = 0.75, so each becomes 15 and the middle has no width. An axis without borders divides
    // by 1 instead of 0.
    const float scale = std::min({1.0f, fit.x, fit.y});
    const Rect inner{area.Min + middle.Min * scale, area.Max - (drawing.Size - middle.Max) * scale};
    const Rect innerTexels{texels.At(middle.Min / drawing.Size), texels.At(middle.Max / drawing.Size)};
    PaintSlices(painter, area, inner, texels, innerTexels, brush);
}

/// Where the whole of a picture lies when it is fitted to the area.
Rect Fitted(Vec2 pictureSize, const Rect& area, ImageFit fit) {
    if (fit == ImageFit::Stretch) return area;
    const Vec2 scale = area.Size() / pictureSize;
    // A picture of 200 by 100 in an area of 100 by 100 has scales 0.5 and 1: Cover makes it 200 by
    // 100, to be cropped later, and the other fit 100 by 50.
    const float chosen = fit == ImageFit::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y);
    return Rect::Around(area.Center(), pictureSize * chosen);
}

/// Paints the part of a picture that lies within the area: as a fan with a fading rim when its corners are round.
void PaintCropped(Painter& painter, const Rect& whole, const Rect& texels, const Rect& area, float radius,
                  const Brush& brush) {
    const Rect shown = whole.Overlap(area);
    const auto texelAt = [&](Vec2 point) { return texels.At((point - whole.Min) / whole.Size()); };
    if (radius <= 0) {
        // The parts are fractions of the whole picture and are not cropped here, so they serve
        // only when nothing is cut off. They are looked up by their place in the atlas, which
        // means nothing for a brush with its own sheet.
        const bool isWhole = shown.Min == whole.Min && shown.Max == whole.Max && brush.CutAt >= whole.Max.x;
        const std::vector<PicturePart>* parts = brush.Sheet || !isWhole ? nullptr : painter.Stock().ShownParts(texels);
        if (!parts) return painter.Quad(shown, {texelAt(shown.Min), texelAt(shown.Max)}, brush);
        // What is left out is clear, and would change no pixel.
        const auto corner = [&](Vec2 fraction) {
            const Vec2 point = whole.At(fraction);
            return Painter::Corner{point, texelAt(point)};
        };
        for (const PicturePart& part : *parts) {
            painter.Quad({corner(part[0]), corner(part[1]), corner(part[2]), corner(part[3])}, brush);
        }
        return;
    }

    // Half the shorter side is the most a corner can take before it would run into its neighbour.
    radius = std::min({radius, shown.Size().x / 2, shown.Size().y / 2});
    const Rect centers = shown.Inside(radius);
    // Points run anticlockwise from the right. Index 10 ends the top right corner at 90 degrees
    // and 11 starts the top left one at the same angle, so the step between them is the straight
    // top side. Index 44 wraps round to 0.
    const auto onRim = [&](int index, float inset, float opacity) {
        constexpr Vec2 corners[] = {Align::TopRight, Align::TopLeft, Align::BottomLeft, Align::BottomRight};
        const int corner = index / (StepsPerCorner + 1) % 4;
        const float angle = Pi / 2 * (corner + static_cast<float>(index % (StepsPerCorner + 1)) / StepsPerCorner);
        const Vec2 point = centers.At(corners[corner]) + Vec2(std::cos(angle), std::sin(angle)) * (radius - inset);
        return Painter::Corner{point, texelAt(point), opacity};
    };
    // The rim is one pixel wide and fades to nothing at the true edge, which smooths it.
    const float rim = 1 / painter.PixelsPerUnit();
    const Painter::Corner hub{shown.Center(), texelAt(shown.Center())};
    for (int i = 0; i < 4 * (StepsPerCorner + 1); ++i) {
        painter.Quad({onRim(i, rim, 1), onRim(i + 1, rim, 1), onRim(i + 1, 0, 0), onRim(i, 0, 0)}, brush);
        // One quad from the hub covers two steps of the rim, so only even points start one; the
        // last, from 42, closes the fan at 44.
        if (i % 2 == 0) painter.Quad({hub, onRim(i, rim, 1), onRim(i + 1, rim, 1), onRim(i + 2, rim, 1)}, brush);
    }
}

}  // namespace

void PaintRounded(Painter& painter, const Rect& area, float radius, float softness, Brush brush) {
    // A blur needs a radius at least as wide as itself. The cap comes last: a radius of 12 in an
    // area 40 by 10 becomes 5.
    radius = std::min({std::max(radius, softness), area.Size().x / 2, area.Size().y / 2});
    const bool isSharp = softness == 0 && radius * painter.PixelsPerUnit() >= LargeRadius;
    const auto [center, fieldPerTexel] = isSharp ? painter.Stock().SharpDisc() : painter.Stock().SoftDisc();
    // This must come before the divisions by the radius below.
    if (radius <= 0) {
        brush.Solid = true;
        return painter.Quad(area, {center, center}, brush);
    }

    // The four quarters of the disc's distance field make the corners, and its middle row and column the sides.
    const float margin = std::min(softness + 1 / painter.PixelsPerUnit(), radius);
    // The radius maps to 24 texels, and the margin in proportion: radius 12 with margin 1 gives a
    // square of 52 texels. As the margin is at most the radius, the square stays within the disc's
    // bitmap.
    const Rect texels = Rect::Around(center, Vec2(2 * DiscPatch::Radius * (1 + margin / radius)));
    brush.FieldPerTexel = fieldPerTexel;
    // The soft field changes by 0.5 over one radius, so a softness of 6 on a radius of 12 is 0.25.
    brush.Softness = 0.5f * std::min(softness / radius, 1.0f);
    PaintSlices(painter, area.Inside(-margin), area.Inside(radius), texels, {center, center}, brush);
}

Rect WholePicture(Painter& painter, const Sprite& sprite, float pixelWidth, Brush& brush) {
    brush.Sheet = sprite.RawTexture().get();
    // Min has the greater y because texture rows count from the top, while areas count from the
    // bottom.
    if (brush.Sheet) return {Vec2(0, brush.Sheet->Height()), Vec2(brush.Sheet->Width(), 0)};
    Drawing* drawing = sprite ? painter.Stock().Find(sprite) : nullptr;
    return drawing ? painter.Stock().TexelsOf(sprite, *drawing, pixelWidth)
                   : Rect::Around(painter.Stock().SharpDisc().Center, {});
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area, ImageFit fit, float radius, Brush brush) {
    // Checked first, so that a hidden sprite is neither loaded nor painted into the atlas.
    if (!painter.Shows(area)) return;
    const Texture* texture = sprite.RawTexture().get();
    Drawing* drawing = texture ? nullptr : painter.Stock().Find(sprite);
    if (!texture && !drawing) return;
    // Borders decide the layout alone: the fit and the radius are not used.
    if (drawing && drawing->Border) return PaintBordered(painter, sprite, *drawing, area, brush);

    const Rect whole = Fitted(texture ? Vec2(texture->Width(), texture->Height()) : drawing->Size, area, fit);
    // The width is that of the whole picture, even where much of it is cropped. This call also
    // sets the brush's sheet, which PaintCropped reads.
    const Rect texels = WholePicture(painter, sprite, whole.Size().x * painter.PixelsPerUnit(), brush);
    PaintCropped(painter, whole, texels, area, radius, brush);
}

}  // namespace Halvex
