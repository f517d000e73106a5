#pragma once

#include <string>

#include "engine/Engine.h"

namespace Halvex {

struct GameOptions : EngineOptions {
    /// Without it nothing leaves the machine.
    std::string ServerUrl;
    /// For development: enters the online layer, which the game as shipped does not.
    bool Online = false;
    /// The test identity that signs in to Facebook and Google. The same name is the same person on every device.
    std::string IdentityName;
    /// The invite link that the game was opened by.
    std::string InviteLink;
    /// The debug panel's entry code, given with the launch so that the panel does not ask for it.
    std::string DebugCode;
};

/// One launch of Halvex: the engine with all of the game's content. The first scene loads with the first frame.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& TheEngine() { return _engine; }
    /// Until start-up has ended and the loading screen is gone, and again during a restart.
    bool IsLoading() const;
    /// While loading has work of its own, and not while it only waits for the network or a timer.
    bool IsBusyLoading() const;

private:
    Engine _engine;
};

}  // namespace Halvex
