#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "hosted/HostedServices.h"
#include "hosted/backend/BackendClient.h"
#include "shared/api/AccountApi.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"

namespace Halvex {

/// The clients of as many games as a test asks for, without an engine, against a real server.
class HostedTest : public testing::Test, public Owner {
protected:
    HostedServices& Launch(const std::string& serverUrl, const std::string& deviceId = SecureRandomHex(32)) {
        return *_games.emplace_back(
            std::make_unique<HostedServices>(HostedOptions{serverUrl, Folder.Path(), deviceId}));
    }

    Api::Login LogIn(HostedServices& game) {
        std::optional<Api::Login> login;
        game.Backend().Send(Api::LoginWithDevice{SecureRandomHex(32), true}, Into(login));
        EXPECT_TRUE(Await([&] { return login.has_value(); }));
        return login.value_or(Api::Login());
    }

    template <class T>
    Action<const T&> Into(std::optional<T>& result) {
        return {this, [&result](const T& value) { result = value; }};
    }

    /// Runs every game's frames for as long as a heavily loaded machine may need.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + 90s; !condition(); std::this_thread::sleep_for(1ms)) {
            if (steady_clock::now() > deadline) return false;
            for (const auto& game : _games) game->Poll(1 / 60.0f);
        }
        return true;
    }

    LogCapture Logged;
    TemporaryFolder Folder;
    TestServer Server;

private:
    std::vector<std::unique_ptr<HostedServices>> _games;
};

}  // namespace Halvex
