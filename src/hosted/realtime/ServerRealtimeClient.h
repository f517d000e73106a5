#pragma once

#include <optional>
#include <set>

#include "hosted/Countdown.h"
#include "hosted/backend/ServerConnection.h"
#include "hosted/realtime/RealtimeClient.h"

namespace Halvex {

/// Realtime messaging through halvex-server, by long poll. The session's ticket says who the player is, so the keys go
/// unused, and the server reports no presence.
class ServerRealtimeClient final : public RealtimeClient, public Owner {
public:
    ServerRealtimeClient(ServerConnection& server, const RealtimeConfig& config);

    void SetListener(Action<const RealtimeEvent&> listener) override { _listener = std::move(listener); }
    void Subscribe(const std::vector<std::string>& channels, bool withPresence) override;
    void Publish(const std::string& channel, Json message, Failure onFailure) override;
    void Signal(const std::string& channel, std::vector<std::string> signal, Failure onFailure) override;
    void GetHistory(const std::string& channel, int count, Action<const std::vector<RealtimeMessage>&> onSuccess,
                    Failure onFailure) override;
    void CountMessages(std::map<std::string, int64_t> after,
                       Action<const std::map<std::string, int>&, int64_t> onSuccess, Failure onFailure) override;

private:
    template <class Request, class Function>
    void Send(const Request& request, Function onSuccess, Failure onFailure);
    void LogTraffic(std::string_view operation, std::string_view direction, const Json& body) const;

    void FetchCursor();
    void StartPoll();
    void OnPollAnswered(const WebResponse& response);
    void Deliver(const Api::Delivery& delivery);
    void RetryLater();
    void OnFrame(float seconds);

    Ref<ServerConnection> _server;
    std::string _logFilter;
    Action<const RealtimeEvent&> _listener;
    std::set<std::string> _channels;
    /// Everything up to this timetoken has been delivered; none until the server has told its time.
    std::optional<int64_t> _cursor;
    /// Owns the poll under way, so that replacing it gives that poll up.
    std::optional<Owner> _poll;
    Countdown _retry;
    bool _connected = false;
};

}  // namespace Halvex
