#pragma once

#include "app/FramePacer.h"
#include "content/Game.h"

namespace Halvex {

/// Runs the game's frames in its window. Start-up goes as fast as its frames can be made, each with the loading screen
/// drawn, so that the home screen comes soon; from then on frames are paced to the game's rate.
class WindowFrames {
public:
    explicit WindowFrames(Game& game, FramePacer pacer = FramePacer()) : _game(game), _pacer(std::move(pacer)) {}

    /// Runs one frame, draws it and shows it.
    void Run();

private:
    Game& _game;
    FramePacer _pacer;
};

}  // namespace Halvex
