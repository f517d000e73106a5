#include "engine/device/EventPump.h"

#include <SDL.h>

#include <csignal>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"

namespace Halvex {
namespace {

Vec2 PixelAt(int x, int y) {
    return Window::Get().PointToPixel(Vec2(x, y));
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // By its place, as some layouts give the digits only with Shift.
    if (key.scancode == SDL_SCANCODE_0) return Key::Zero;
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    if (key && (!event.repeat || key == Key::Backspace)) {
        Input::Get().QueueKeystroke(*key);
    } else if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Input::Get().QueueKeystroke(Device::Get().Clipboard());
    }
}

// SDL turns an interrupt or a termination into a quit event, but leaves a hangup to end the game where it stands.
void OnHangup(int /*signal*/) {
    std::raise(SIGTERM);
}

void MatchTextEntryToFocus() {
    const bool wanted = Input::Get().HasTextFocus();
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

EventPump::EventPump(Engine& engine) : _engine(engine) {
    // A game started to outlive its terminal ignores the hangup, and goes on doing so.
    struct sigaction hangup = {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler == SIG_DFL) std::signal(SIGHUP, OnHangup);
}

void EventPump::Pump() {
    MatchTextEntryToFocus();
    SDL_Event event;
    while (_paused && !_quitRequested ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) Handle(event);
    Input::Get().QueueFingerCount(static_cast<int>(_fingers.size()));
}

// SDL reports the first finger as the mouse too, so the fingers themselves need only be counted.
void EventPump::Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueuePress(PixelAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease();
            break;
        case SDL_MOUSEMOTION: input.QueueMove(PixelAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input.QueueWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: _fingers.insert(event.tfinger.fingerId); break;
        case SDL_FINGERUP: _fingers.erase(event.tfinger.fingerId); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: input.QueueKeystroke(std::string(event.text.text)); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_QUIT: _quitRequested = true; break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: Window::Get().Measure(); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            SetFocused(true);
            break;
    }
}

void EventPump::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) _engine.SetPaused(paused);
}

void EventPump::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) {
        // The release will go to whichever window has the focus now.
        Input::Get().QueueRelease();
        _fingers.clear();
    }
    _engine.SetFocused(focused);
}

}  // namespace Halvex
