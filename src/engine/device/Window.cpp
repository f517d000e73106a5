/*
 * Opens an SDL window with its OpenGL context and shows frames in it. A desktop window is opened
 * by the constructor, a headless one by the first `EnsureContext`. Whatever goes wrong in `Open`
 * ends in `Fail`, which closes what was already made and throws. `_size` is the requested size
 * until `Measure` replaces it with the drawable one, a step that `Open` skips for a headless
 * window.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/device/WindowRequest.h"

namespace Halvex {
namespace {

constexpr const char* Title = "Halvex";
constexpr int SmallestSide = 160;

}  // namespace

Window::Window(glm::ivec2 size, bool headless) : _size(size), _headless(headless) {
    if (!headless) Open();
}

Window::~Window() {
    if (_window) Close();
}

void Window::EnsureContext() {
    if (!_context) Open();
}

void Window::Present() {
    ++_presentedFrames;
    if (!_headless) SDL_GL_SwapWindow(_window);
}

void Window::SetSynced(bool synced) {
    // The exchange stores the new value and returns the old one, so SDL is called only on a
    // change.
    if (_headless || std::exchange(_synced, synced) == synced) return;
    SDL_GL_SetSwapInterval(synced ? 1 : 0);
}

void Window::Measure() {
    SDL_GL_GetDrawableSize(_window, &_size.x, &_size.y);
    _size = glm::max(_size, 1);
}

Vec2 Window::PointToPixel(Vec2 point) const {
    glm::ivec2 points = _size;
    if (_window) SDL_GetWindowSize(_window, &points.x, &points.y);
    // In a window of 800 by 600 points with 1600 by 1200 pixels, the point (100, 50) scales to
    // (200, 100), and the flip below makes it (200, 1100).
    const Vec2 pixel = point * Vec2(_size) / Vec2(glm::max(points, 1));
    return {pixel.x, static_cast<float>(_size.y) - pixel.y};
}

void Window::Open() {
    if (_headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads a headless window's events, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, WindowRequest::DesktopDrivers());
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    WindowRequest::AskForGles3();
    _window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // This catches a failed window too, as the context is then still null.
    if (!_context) Fail("OpenGL ES 3 is not available");
    if (_headless) return;

    SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Measure();
}

void Window::Close() {
    // The context goes before its window. Both pointers are left null, so the destructor does not
    // close a second time after a failure in `EnsureContext`.
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_Quit();
}

void Window::Fail(std::string_view problem) {
    // The error text is read before `Close`, whose own SDL calls could replace it.
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

}  // namespace Halvex
