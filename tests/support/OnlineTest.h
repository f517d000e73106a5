#pragma once

#include "client/RemotePlayer.h"
#include "engine/device/Device.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace Halvex {

/// The whole game with `--online`, against a server of its own.
class OnlineTest : public GameTest, public Owner {
protected:
    OnlineTest() {
        Options.ServerUrl = Server.Url();
        Options.Online = true;
    }

    /// This game's player as the backend knows them, set up if they were not yet.
    RemotePlayer Self() {
        TheGame();
        return RemotePlayer(Server.Url(), Device::Get().Id());
    }

    [[nodiscard]] bool AwaitLog(std::string_view text, int count = 1) {
        return Await([&] { return Logged.Count(text) >= count; });
    }

    TestServer Server;
};

}  // namespace Halvex
