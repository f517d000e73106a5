/*
 * Lays out and draws the canvases in answer to the renderer's events. `FindCover` lays out the
 * screen canvases and looks for an opaque backdrop, and the two draw methods collect quads in one
 * shared painter and flush them. `DrawScreenCanvases` does no layout of its own and relies on an
 * earlier `LayOut`. `_cover` carries the backdrop to `PaintCanvas`, which skips widgets until it
 * gets there.
 */
#include "engine/widgets/Widgets.h"

#include "engine/localization/Localization.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetWalk.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/text/Typesetter.h"

namespace Halvex {
namespace {

/// World canvases come at every distance, so their sprites are painted at one fineness.
constexpr float WorldPixelsPerUnit = 0.75f;
/// In world units: far less than a pixel.
constexpr float CoverTolerance = 0.001f;

bool IsInView(const Canvas& canvas, const Frustum& frustum) {
    const Pose& pose = canvas.Object().DrawPose();
    // The diagonal in every direction, so the box holds the canvas however it is turned.
    return frustum.Touches({pose.Position, Vec3(glm::length(canvas.Rectangle().Size() * Vec2(pose.Scale)))});
}

}  // namespace

Widgets::Widgets() {
    Localization::Get().OnLanguageChanged.Subscribe(this, &Widgets::OnLanguageChanged);
    Renderer::Get().OnAskIfCovered.Subscribe(this, &Widgets::FindCover);
    Renderer::Get().OnViewDrawn.Subscribe(this, &Widgets::DrawWorldCanvases);
    Renderer::Get().OnOverlay.Subscribe(this, &Widgets::DrawScreenCanvases);
}

Widgets::~Widgets() = default;

/// World canvases take no touches, so they are laid out only when they come into view.
void Widgets::LayOut() {
    // By index, as a canvas added meanwhile would invalidate an iterator.
    for (size_t i = 0; i < _screenCanvases.size(); ++i) _screenCanvases[i]->LayOut();
}

void Widgets::Add(Canvas& canvas) {
    if (!canvas.IsOnScreen()) return _worldCanvases.push_back(&canvas);
    // Among equals the newcomer goes last, and so in front: 1 added to 0, 1, 2 lands at index 2.
    const auto place = std::ranges::upper_bound(_screenCanvases, canvas.SortOrder(), {}, &Canvas::SortOrder);
    _screenCanvases.insert(place, &canvas);
}

void Widgets::Remove(Canvas& canvas) {
    std::erase(canvas.IsOnScreen() ? _screenCanvases : _worldCanvases, &canvas);
}

Typesetter& Widgets::Fonts() {
    // A language change before this point needs no catching up, as the current one is read here.
    if (!_fonts) _fonts = std::make_unique<Typesetter>(std::string(Localization::Get().CurrentLanguage().Code));
    return *_fonts;
}

void Widgets::OnLanguageChanged() {
    // Texts compare this with the version they last saw, so they translate when next asked, not
    // here.
    ++_languageVersion;
    if (_fonts) _fonts->SetLanguage(std::string(Localization::Get().CurrentLanguage().Code));
    for (const auto* canvases : {&_screenCanvases, &_worldCanvases}) {
        for (Canvas* canvas : *canvases) canvas->InvalidateLayout();
    }
}

void Widgets::FindCover(bool& windowIsCovered) {
    LayOut();
    const Rect window = Canvas::WindowBounds().Inside(CoverTolerance);
    for (const Canvas* canvas : _screenCanvases) {
        WalkWidgets(canvas->Object(), {}, [&](const Widget& widget, const Cascade& cascade) {
            const auto* image = dynamic_cast<const Image*>(&widget);
            // No early end: a later hit lies further forward and hides more.
            if (image && image->OpaqueBounds(cascade).Contains(window)) _cover = image;
        });
    }
    windowIsCovered = _cover != nullptr;
}

void Widgets::DrawScreenCanvases() {
    if (_screenCanvases.empty()) return;
    Painter& painter = BeginPainting(Canvas::PixelsPerUnit(), true);
    for (size_t i = 0; i < _screenCanvases.size(); ++i) PaintCanvas(painter, *_screenCanvases[i]);

    Gpu::Get().Apply({.Depth = DepthMode::Off});
    // The window's upper right corner becomes (1, 1): with that corner at x 960, x 480 lands at
    // 0.5. The zero flattens depth.
    painter.Flush(Pose{.Scale = Vec3(1.0f / Canvas::WindowBounds().Max, 0)}.Matrix());
}

void Widgets::DrawWorldCanvases(const View& view) {
    const Frustum frustum(view.ViewProjection);
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::WorldOnTop}) {
        _canvasesInView.clear();
        for (Canvas* canvas : _worldCanvases) {
            if (canvas->DrawnIn() != space || !view.ShowsLayer(canvas->Object().Layer())) continue;
            const float depth = view.Eye.InverseTransformPoint(canvas->Object().Position()).z;
            if (IsInView(*canvas, frustum)) _canvasesInView.emplace_back(depth, canvas);
        }
        if (_canvasesInView.empty()) continue;
        // Farthest first, so that nearer canvases paint over: depths 3, 9, 5 are drawn as 9, 5, 3.
        std::ranges::sort(_canvasesInView, std::greater(), &std::pair<float, Canvas*>::first);

        Painter& painter = BeginPainting(WorldPixelsPerUnit, false);
        for (const auto& [depth, canvas] : _canvasesInView) PaintCanvas(painter, *canvas);
        // Only the flush draws, so the depth mode set here holds for the whole pass.
        Gpu::Get().Apply({.Depth = space == Canvas::Space::World ? DepthMode::Test : DepthMode::Off});
        painter.Flush(view.ViewProjection);
    }
}

void Widgets::PaintCanvas(Painter& painter, Canvas& canvas) {
    if (!canvas.IsOnScreen()) canvas.LayOut();
    WalkWidgets(canvas.Object(), {}, [&](Widget& widget, const Cascade& cascade) {
        // Cleared before the test, so the backdrop itself is painted.
        if (&widget == _cover) _cover = nullptr;
        if (_cover) return;
        painter.MoveTo(widget.Object().DrawPose(), cascade);
        widget.Paint(painter);
    });
}

Painter& Widgets::BeginPainting(float pixelsPerUnit, bool onScreen) {
    if (!_painter) _painter = std::make_unique<Painter>();
    _painter->Begin(pixelsPerUnit, onScreen);
    return *_painter;
}

}  // namespace Halvex
