/*
 * Holds the helpers that the server tests share: they make players and tokens, turn answers into
 * plain values that are easy to compare, and let attempts race.
 */
#include "server/ServerTest.h"

#include <atomic>
#include <latch>
#include <thread>

#include "base/Text.h"
#include "shared/HalvexErrorCode.h"

namespace Halvex {

std::vector<RemotePlayer> ServerTest::NewPlayers(int count) {
    std::vector<RemotePlayer> players;
    for (int i = 0; i < count; ++i) players.push_back(NewPlayer());
    return players;
}

std::string ServerTest::TokenOf(IdentityProvider provider, const std::string& name) {
    return ApiClient(Server.Url()).Call(Api::LoginAsTestIdentity{provider, name}).Token;
}

std::string Outcome(const DeserializedHalvexMessage& envelope) {
    // An envelope with both success and an error code gives both, such as "okNotFound", and so
    // matches neither expected text.
    std::string outcome = envelope.Success ? "ok" : "";
    if (envelope.HalvexErrorCode) outcome += EnumName(static_cast<HalvexErrorCode>(*envelope.HalvexErrorCode));
    if (envelope.BackendErrorCode) outcome += EnumName(static_cast<BackendErrorCode>(*envelope.BackendErrorCode));
    return outcome;
}

std::vector<std::string> FriendListOf(RemotePlayer& player) {
    std::vector<std::string> list;
    for (const FriendEntry& entry : player.Call(Api::GetFriends()).Friends) {
        // Without tags the separating space would be left at the end, so it is trimmed.
        list.push_back(Trim(entry.MasterPlayerId + " " + Join(entry.Tags, " ")));
    }
    return list;
}

std::map<std::string, int> BalancesOf(RemotePlayer& player) {
    return player.Call(Api::GetInventory()).Currencies;
}

int Race(int attempts, const std::function<bool(int)>& attempt) {
    std::atomic<int> winners = 0;
    // Holds each thread until all have arrived; otherwise early ones could finish before the last
    // had started.
    std::latch start(attempts);
    std::vector<std::jthread> runners;
    for (int i = 0; i < attempts; ++i) {
        runners.emplace_back([&, i] {
            start.arrive_and_wait();
            winners += attempt(i);
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    runners.clear();
    return winners;
}

}  // namespace Halvex
