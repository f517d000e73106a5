#pragma once

#include "app/FramePacer.h"
#include "content/Game.h"

namespace Halvex {

/// Runs the game's frames in its window. While start-up has work of its own it goes as fast as its frames can be made,
/// each with the loading screen drawn, so that the home screen comes soon. Its waits for the network or a timer, and
/// all frames from then on, are paced to the game's rate.
class WindowFrames {
public:
    explicit WindowFrames(Game& game, FramePacer pacer = FramePacer()) : _game(game), _pacer(std::move(pacer)) {}

    /// Runs one frame and draws it. It shows at once, or while loading is busy just before the next frame is drawn: a
    /// software renderer fills a frame only once it is shown, and meanwhile the next one's work can go on.
    void Run();

private:
    void ShowWaitingFrame();

    Game& _game;
    FramePacer _pacer;
    bool _frameWaits = false;
};

}  // namespace Halvex
