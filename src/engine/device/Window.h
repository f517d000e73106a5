#pragma once

#include "base/Math.h"
#include "engine/System.h"

struct SDL_Window;

namespace Halvex {

/// The surface that the game is drawn on, with its OpenGL ES 3 context. It has depth but no multisampling.
class Window : public System<Window> {
public:
    /// A headless window needs no display. A real one throws when there is no display or no OpenGL ES 3.
    Window(glm::ivec2 size, bool headless);
    ~Window();

    /// In pixels, of which a dense screen has several to the point.
    glm::ivec2 PixelSize() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// To be called ahead of the first GL call. A context is slow to make, so a headless window has none until then.
    void EnsureContext();
    void Present();
    /// How many frames `Present` has shown, or would have had the window not been headless.
    int PresentedFrames() const { return _presentedFrames; }
    /// Whether `Present` waits for the display's refresh, as it does unless told otherwise.
    void SetSynced(bool synced);

    /// Takes note of a new size or pixel density.
    void Measure();
    /// From the desktop's points, which count from the top left, to pixels from the bottom left.
    Vec2 PointToPixel(Vec2 point) const;

private:
    void Open();
    void Close();
    [[noreturn]] void Fail(std::string_view problem);

    glm::ivec2 _size;
    bool _headless;
    bool _synced = true;
    int _presentedFrames = 0;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Halvex
