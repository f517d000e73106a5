#pragma once

#include <optional>

#include "hosted/Countdown.h"
#include "hosted/backend/ServerConnection.h"
#include "hosted/connectivity/ConnectivityChecker.h"

namespace Halvex {

/// Takes halvex-server for the internet.
class ServerConnectivityChecker final : public ConnectivityChecker, public Owner {
public:
    ServerConnectivityChecker(ServerConnection& server, const ConnectivityTimes& times);

    void Start() override;
    ConnectivityStatus Status() const override { return _status; }

private:
    void OnFrame(float seconds);
    void OnAnswer(const WebResponse& response);

    Ref<ServerConnection> _server;
    ConnectivityTimes _times;
    ConnectivityStatus _status = ConnectivityStatus::PendingCheck;
    /// Owns the check under way, so that replacing it gives that check up.
    std::optional<Owner> _check;
    Countdown _nextCheck;
};

}  // namespace Halvex
