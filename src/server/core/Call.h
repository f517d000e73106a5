#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "server/core/Deployment.h"
#include "server/core/Refusals.h"
#include "server/store/Database.h"

namespace Halvex::Server {

struct GameContent;

struct Player {
    std::string MasterId;
    std::string TitleId;
};

/// One request while it is served. It has the database to itself, inside one transaction.
struct Call {
    Database& Db;
    const Deployment& Site;
    const GameContent& Content;
    DateTime Now;

    /// Who holds the request's ticket; empty in an operation that needs none.
    Player Caller;
    /// The hash of the device that the ticket was issued to, if it was.
    std::string CallerDevice;

    /// The channels that this call wrote to. Their waiting readers are woken.
    std::vector<std::string> ChannelsWithNews;
    /// With a `Patience`, the answer is held back, and the call is served anew when one of these channels has news.
    std::vector<std::string> AwaitedChannels;
    std::chrono::seconds Patience{0};
    /// False while the server holds as many waiting calls as it can, so that another would take a thread from the rest,
    /// and once another of the player's tickets has taken this call's place.
    bool MayWait = true;
};

}  // namespace Halvex::Server
