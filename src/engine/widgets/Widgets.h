#pragma once

#include <memory>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/System.h"
#include "engine/widgets/pointer/PointerRouter.h"

namespace Halvex {

class Canvas;
class Painter;
class TextField;
class Typesetter;
class Widget;
struct View;

/// Lays out and draws every canvas, and holds what their widgets share.
class Widgets : public System<Widgets>, public Owner {
public:
    Widgets();
    ~Widgets();

    void LayOut();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// From back to front.
    const std::vector<Canvas*>& ScreenCanvases() const { return _screenCanvases; }

    /// Loaded when first needed.
    Typesetter& Fonts();
    /// Rises with each change of language.
    int LanguageVersion() const { return _languageVersion; }

    PointerRouter Pointer;
    Ref<TextField> FocusedField;

private:
    void OnLanguageChanged();
    void FindCover(bool& windowIsCovered);
    void DrawScreenCanvases();
    void DrawWorldCanvases(const View& view);
    void PaintCanvas(Painter& painter, Canvas& canvas);
    Painter& BeginPainting(float pixelsPerUnit, bool onScreen);

    std::vector<Canvas*> _screenCanvases;
    std::vector<Canvas*> _worldCanvases;
    /// With their depth in the view that is being drawn.
    std::vector<std::pair<float, Canvas*>> _canvasesInView;
    /// While a frame is drawn: the backdrop that hides the whole window, until painting has reached it.
    const Widget* _cover = nullptr;
    std::unique_ptr<Typesetter> _fonts;
    std::unique_ptr<Painter> _painter;
    int _languageVersion = 0;
};

}  // namespace Halvex
