#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "client/RemotePlayer.h"
#include "shared/api/AccountApi.h"
#include "shared/api/EconomyApi.h"
#include "shared/api/SocialApi.h"
#include "shared/api/TestIdentityApi.h"
#include "support/TestServer.h"

namespace Halvex {

using testing::ElementsAre;
using testing::IsEmpty;

/// A real server, and two players who have just been set up.
class ServerTest : public testing::Test {
protected:
    RemotePlayer NewPlayer() { return RemotePlayer(Server.Url()); }
    std::vector<RemotePlayer> NewPlayers(int count);
    std::string TokenOf(IdentityProvider provider, const std::string& name);

    TestServer Server;
    RemotePlayer Ann = NewPlayer();
    RemotePlayer Bob = NewPlayer();
};

/// "ok", or the name of the envelope's one error code.
std::string Outcome(const DeserializedHalvexMessage& envelope);
/// Each entry's master id, followed by its tags: "0123456789ABCDEF pending".
std::vector<std::string> FriendListOf(RemotePlayer& player);
std::map<std::string, int> BalancesOf(RemotePlayer& player);

/// Runs the attempts all at once, and counts those that say true.
int Race(int attempts, const std::function<bool(int attempt)>& attempt);

}  // namespace Halvex
