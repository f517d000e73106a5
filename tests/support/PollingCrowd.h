#pragma once

#include <string>
#include <vector>

#include "shared/api/RealtimeApi.h"

namespace Halvex {

/// New players without a game, each holding a long poll on a connection of their own, as a crowd of games would.
class PollingCrowd {
public:
    /// Logs the players in, eight at once, and sends each one's poll, which has nothing to deliver. With a device id,
    /// they are one player, signed in that many times, who polls under each ticket.
    PollingCrowd(const std::string& serverUrl, int players, const std::string& deviceId = {});
    ~PollingCrowd();

    /// The polls that were answered at once: gathered until none has come for two seconds, or none in the first ten.
    /// The others wait for news for longer than a test runs.
    std::vector<Api::Delivery> AnsweredAtOnce();

private:
    class Poll;

    std::vector<Poll> _polls;
};

}  // namespace Halvex
