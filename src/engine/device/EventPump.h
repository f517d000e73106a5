#pragma once

#include <cstdint>
#include <set>

union SDL_Event;
struct SDL_WindowEvent;

namespace Halvex {

class Engine;

/// Carries the desktop's events to the engine and its input.
class EventPump {
public:
    /// Takes closing the terminal that started the game, as an interrupt, for a request to quit.
    explicit EventPump(Engine& engine);

    /// Takes all that has happened since the last call. While the window is minimised, it waits for its return.
    void Pump();

    bool QuitRequested() const { return _quitRequested; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    Engine& _engine;
    std::set<int64_t> _fingers;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

}  // namespace Halvex
