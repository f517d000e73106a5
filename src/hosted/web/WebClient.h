#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"

namespace Halvex {

struct WebRequest {
    std::string Url;
    /// With a body the request is a POST, and follows no redirect.
    std::optional<std::string> JsonBody;
    /// Sent as a bearer token.
    std::string Ticket;
    /// For an address that another player chose: it is asked only on the server's scheme, host and port.
    bool ServerOnly = false;
    float TimeoutSeconds = 10;
    size_t MaxBytes = 8 << 20;
};

struct WebResponse {
    bool Succeeded() const { return Error.empty(); }

    /// 0 when no complete answer came.
    int Status = 0;
    std::string Body;
    /// Empty only for an answer with a 2xx status.
    std::string Error;
    bool TimedOut = false;
};

/// HTTP and HTTPS requests that never block a frame. Addresses may come from other players, so no other scheme is
/// asked, no redirect to another host is followed, and every answer is bounded in size and time.
class WebClient {
public:
    /// Without the server's address every request fails and nothing leaves the machine.
    explicit WebClient(std::string serverUrl);
    ~WebClient();

    bool IsReachable() const { return !_serverUrl.empty(); }

    /// Answers once, from a later `Poll`. The request is abandoned when the action's owner dies.
    void Send(WebRequest request, Action<const WebResponse&> onAnswer);
    void Poll();

private:
    struct Curl;
    class Transfer;

    /// False when the HTTP library cannot be opened, and then requests fail.
    bool OpenLibrary();
    void CollectFinished();

    std::string _serverUrl;
    const Curl* _curl = nullptr;
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::chrono::steady_clock::time_point _lastPoll;
};

}  // namespace Halvex
