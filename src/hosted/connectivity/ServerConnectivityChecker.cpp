/*
 * Checks the server's reachability with a small request and repeats it at intervals. Start sends
 * the check, OnAnswer stores the status and starts the countdown, and OnFrame calls Start again
 * when that runs out.
 */
#include "hosted/connectivity/ServerConnectivityChecker.h"

#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

// Status 0 means that no answer came. A login page in HTML does not parse as JSON, so it lacks the
// expected service name and gives WalledGarden.
ConnectivityStatus StatusOf(const WebResponse& response) {
    if (response.Status == 0) return ConnectivityStatus::NoDNSConnection;
    const bool ours =
        Json::TryParse(response.Body).value_or(nullptr)["service"] == Json(Api::ConnectionCheck::Expected);
    return ours ? ConnectivityStatus::Connected : ConnectivityStatus::WalledGarden;
}

}  // namespace

ServerConnectivityChecker::ServerConnectivityChecker(ServerConnection& server, const ConnectivityTimes& times)
    : _server(server), _times(times) {
    server.OnFrame.Subscribe(this, &ServerConnectivityChecker::OnFrame);
}

void ServerConnectivityChecker::Start() {
    // Otherwise a countdown still running from the last answer would cut this check short with
    // another.
    _nextCheck.Stop();
    _server->SendUnqueued(Api::CheckConnection::Operation, Json::Object(), _times.TimeoutSeconds,
                          {&_check.emplace(), [this](const WebResponse& response) { OnAnswer(response); }});
}

void ServerConnectivityChecker::OnFrame(float seconds) {
    if (_nextCheck.RunsOut(seconds)) Start();
}

void ServerConnectivityChecker::OnAnswer(const WebResponse& response) {
    _status = StatusOf(response);
    // Set before the events are raised: a handler that calls Start then stops this countdown,
    // instead of having it started behind its new check.
    _nextCheck.Start(_status == ConnectivityStatus::Connected ? _times.SecondsBetweenWhileConnected
                                                              : _times.SecondsBetweenWhileNotConnected);
    if (response.TimedOut) OnTimedOut.Raise();
    OnCheckFinished.Raise();
}

}  // namespace Halvex
