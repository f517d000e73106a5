#pragma once

#include <memory>
#include <optional>

#include "online/backend/HalvexError.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/friends/ClientPlayerFriends.h"
#include "support/OnlineTest.h"

namespace Halvex {

/// The game online, and one other player on its server.
class SocialTest : public OnlineTest {
protected:
    static constexpr char Success[] = "success";

    /// Runs an operation to its end, and gives `Success` or the error's short code.
    std::string Outcome(const std::function<void(Action<>, Action<const HalvexError&>)>& operation) {
        std::string outcome;
        Owner caller;
        operation({&caller, [&] { outcome += Success; }},
                  {&caller, [&](const HalvexError& error) { outcome += error.PrettyErrorCode(); }});
        EXPECT_TRUE(Await([&] { return !outcome.empty(); }));
        return outcome;
    }

    void LaunchAsFriends() {
        Self().Befriend(Other);
        Launch();
    }

    static std::string OurID() { return ClientPlayerInfo::MasterPlayerID(); }

    RemotePlayer Other{Server.Url()};
};

}  // namespace Halvex
