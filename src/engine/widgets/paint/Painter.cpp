/*
 * Collects widgets' quads as world-space vertices and draws them in batches. The order is `Begin`,
 * then `MoveTo` and `Quad` for each widget, then `Flush`. The pose and cascade given to `MoveTo`
 * stay in force for the quads that follow, which are clipped and tinted before they are uploaded;
 * consecutive quads with the same sheet and shader share a batch. Vertices are stored in fours
 * throughout, since batches count in quads.
 */
#include "engine/widgets/paint/Painter.h"

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/widgets/paint/Pictures.h"

namespace Halvex {
namespace {

/// Each side of a mask can add one corner to a quad.
constexpr size_t MostClippedCorners = 8;

template <class Point>
Rect BoundsOf(const std::array<Point, 4>& points, Vec3 Point::*position) {
    Rect bounds{points[0].*position, points[0].*position};
    for (const Point& point : points) {
        bounds = {glm::min(bounds.Min, Vec2(point.*position)), glm::max(bounds.Max, Vec2(point.*position))};
    }
    return bounds;
}

}  // namespace

Painter::Painter()
    : _pictures(std::make_unique<Pictures>()),
      _shader("canvas"),
      _solidShader("canvas", {"SOLID"}),
      _buffer(sizeof(Vertex), {{3, offsetof(Vertex, Position)},
                               {2, offsetof(Vertex, Texel)},
                               {4, offsetof(Vertex, Tint)},
                               {4, offsetof(Vertex, Finish)},
                               {1, offsetof(Vertex, Glint)}}) {}

Painter::~Painter() = default;

void Painter::Begin(float pixelsPerUnit, bool onScreen) {
    // Starting afresh drops whatever is no longer shown.
    if (_pictures->Store().IsFull()) _pictures = std::make_unique<Pictures>();
    _pixelsPerUnit = pixelsPerUnit;
    _onScreen = onScreen;
    _fillsSolids = Gpu::Get().IsSoftware();
    _vertices.clear();
    _batches.clear();
}

void Painter::MoveTo(const Pose& pose, const Cascade& cascade) {
    _cascade = cascade;
    SetPose(pose);
}

void Painter::SetPose(const Pose& pose) {
    _origin = pose.Position;
    _right = pose.Rotation * Axis::Right * pose.Scale.x;
    _up = pose.Rotation * Axis::Up * pose.Scale.y;
}

bool Painter::Shows(const Rect& area) const {
    const Vec2 center = ToWorld(area.Center());
    // The upright box around the turned area: 100 by 20 after a quarter turn gives 20 by 100.
    const Vec2 size = glm::abs(Vec2(_right)) * area.Size().x + glm::abs(Vec2(_up)) * area.Size().y;
    const Rect overlap = Rect::Around(center, size).Overlap(_cascade.Clip);
    // Edges that merely touch count as shown, and so does an area of no width.
    return overlap.Min.x <= overlap.Max.x && overlap.Min.y <= overlap.Max.y;
}

std::optional<float> Painter::TexelsPerPixel(float texelsPerUnit) const {
    // In the world the distance, and with it the size of a pixel, differs from view to view.
    if (!_onScreen) return std::nullopt;
    // The more squeezed axis decides, as it packs the most texels into a pixel.
    const float pixelsPerUnit = _pixelsPerUnit * std::min(glm::length(_right), glm::length(_up));
    // Turned, a pixel steps through texels along both of its sides, and a shader's width of a change adds the two.
    return std::sqrt(2.0f) * texelsPerUnit / pixelsPerUnit;
}

void Painter::Quad(Rect area, Rect texels, const Brush& brush) {
    if (area.IsEmpty() || brush.CutAt <= area.Min.x) return;
    if (brush.CutAt < area.Max.x) {
        // Texels are cut in proportion: an area from 0 to 100 cut at 25 keeps texels 40 to 50 of
        // 40 to 80.
        texels.Max.x = Lerp(texels.Min.x, texels.Max.x, (brush.CutAt - area.Min.x) / area.Size().x);
        area.Max.x = brush.CutAt;
    }
    Quad({{{area.Min, texels.Min},
           {{area.Min.x, area.Max.y}, {texels.Min.x, texels.Max.y}},
           {area.Max, texels.Max},
           {{area.Max.x, area.Min.y}, {texels.Max.x, texels.Min.y}}}},
         brush);
}

void Painter::Quad(const std::array<Corner, 4>& corners, const Brush& brush) {
    const std::array<Vertex, 4> quad{MakeVertex(corners[0], brush), MakeVertex(corners[1], brush),
                                     MakeVertex(corners[2], brush), MakeVertex(corners[3], brush)};
    const Rect bounds = BoundsOf(quad, &Vertex::Position);
    const Rect& clip = _cascade.Clip;
    const bool isWhole = clip.Contains(bounds);
    if (!isWhole && bounds.Overlap(clip).IsEmpty()) return;

    const bool solid = brush.Solid && _fillsSolids;
    // Only the last batch is extended, never an earlier one, so that what is painted later stays
    // on top.
    if (_batches.empty() || _batches.back().Sheet != brush.Sheet || _batches.back().Solid != solid) {
        _batches.push_back({brush.Sheet, solid, _vertices.size() / 4});
    }
    if (isWhole) {
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    } else {
        AddClipped(quad);
    }
}

Painter::Vertex Painter::MakeVertex(const Corner& corner, const Brush& brush) const {
    const Vec3 position = ToWorld(corner.Position);
    // By the height in the widget's own space, so the gradient turns with it: from 0 to 40, a
    // corner at 10 is a quarter of the way to the shade.
    const float shading = (corner.Position.y - brush.ShadeFrom) / (brush.ShadeTo - brush.ShadeFrom);
    const Color tint = brush.Tint * Lerp(Colors::White, brush.Shade, shading);
    const float alpha = tint.A * corner.Opacity * _cascade.Alpha;
    // The colour is multiplied by its opacity. An additive brush hands over that colour with an
    // opacity of zero, so under premultiplied blending it brightens without covering, and needs no
    // batch of its own.
    return {position,
            corner.Texel,
            {tint.R * alpha, tint.G * alpha, tint.B * alpha, brush.Additive ? 0 : alpha},
            {brush.FieldPerTexel, brush.Edge, brush.Softness, _cascade.Grey ? 1 : 0},
            _cascade.Glint.x * position.x + _cascade.Glint.y * position.y + _cascade.Glint.z};
}

// Cuts the quad with the four sides of the mask in turn, each pass taking the polygon that the
// last one left. A polygon wholly outside ends with no corners and adds nothing.
void Painter::AddClipped(const std::array<Vertex, 4>& quad) {
    std::array<Vertex, MostClippedCorners> polygon{quad[0], quad[1], quad[2], quad[3]};
    size_t count = 4;
    const auto cut = [&](int axis, float limit, float inwards) {
        const auto before = polygon;
        const size_t countBefore = std::exchange(count, 0);
        for (size_t i = 0; i < countBefore && count < MostClippedCorners; ++i) {
            const Vertex& from = before[i];
            const Vertex& to = before[(i + 1) % countBefore];
            const float fromDepth = (from.Position[axis] - limit) * inwards;
            const float toDepth = (to.Position[axis] - limit) * inwards;
            if (fromDepth >= 0) polygon[count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0) || count == MostClippedCorners) continue;
            // Where the edge crosses the limit: depths 3 and -1 give 0.75. The finish is the same
            // at all corners, so it is copied.
            const float t = fromDepth / (fromDepth - toDepth);
            polygon[count++] = {Lerp(from.Position, to.Position, t), Lerp(from.Texel, to.Texel, t),
                                Lerp(from.Tint, to.Tint, t), from.Finish, Lerp(from.Glint, to.Glint, t)};
        }
    };
    for (const int axis : {0, 1}) {
        cut(axis, _cascade.Clip.Min[axis], 1);
        cut(axis, _cascade.Clip.Max[axis], -1);
    }
    // Splits the polygon into quads that share the first corner, repeating the last corner where
    // one is short: five corners give 0 1 2 3 and 0 3 4 4.
    for (size_t i = 1; i + 1 < count; i += 2) {
        _vertices.insert(_vertices.end(),
                         {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, count - 1)]});
    }
}

void Painter::Flush(const Mat4& viewProjection) {
    if (_vertices.empty()) return;
    _buffer.Upload(_vertices);
    const Shader* current = nullptr;
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        Shader& shader = batch.Solid ? _solidShader : _shader;
        if (std::exchange(current, &shader) != &shader) {
            shader.Use();
            shader.Set("viewProjection", viewProjection);
        }
        if (!batch.Solid) {
            // Without a sheet of its own a batch uses the store's current one, looked up at the
            // draw and not when the batch began, since pictures may be added in between.
            const Texture& sheet = batch.Sheet ? *batch.Sheet : _pictures->Store().Sheet();
            sheet.Bind();
            shader.Set("sheetSize", Vec2(sheet.Width(), sheet.Height()));
        }
        const size_t end = i + 1 < _batches.size() ? _batches[i + 1].FirstQuad : _vertices.size() / 4;
        _buffer.Draw(batch.FirstQuad, end - batch.FirstQuad);
    }
}

}  // namespace Halvex
