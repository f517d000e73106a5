#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/Event.h"
#include "hosted/backend/BackendClient.h"
#include "hosted/web/WebClient.h"

namespace Halvex {

/// The game backend as halvex-server provides it. Since that one server stands in for every service, the other clients
/// send through this session too.
class ServerConnection final : public BackendClient {
public:
    ServerConnection(WebClient& web, std::string serverUrl);

    bool IsLoggedIn() const override { return !_ticket.empty(); }
    EntityKey Entity() const override { return _entity; }
    void ForgetCredentials() override;

    /// For a request that must neither wait in the queue nor hold it up.
    void SendUnqueued(std::string_view operation, const Json& body, float timeoutSeconds,
                      Action<const WebResponse&> onAnswer);

    /// With the frame's length, for the clients that act at intervals.
    Event<float> OnFrame;

private:
    struct Queued {
        std::string Operation;
        Json Body;
        AnswerReader Read;
        Action<const BackendError&> OnFailure;
    };

    void Post(std::string_view operation, const Json& body, AnswerReader read,
              Action<const BackendError&> onFailure) override;
    void SendNext();
    void OnAnswer(const WebResponse& response);
    void Accept(const Queued& request, const std::string& body);

    WebClient& _web;
    std::string _serverUrl;
    std::string _ticket;
    EntityKey _entity;
    std::deque<Queued> _queue;
    bool _awaitingAnswer = false;
};

}  // namespace Halvex
