#include "hosted/realtime/ServerRealtimeClient.h"

#include <algorithm>

namespace Halvex {
namespace {

constexpr float PollTimeoutSeconds = Api::Poll::MaxWaitSeconds + 10;
constexpr float RetrySeconds = 1;
constexpr int MinPauseSeconds = 1;
constexpr int MaxPauseSeconds = 60;

}  // namespace

ServerRealtimeClient::ServerRealtimeClient(ServerConnection& server, const RealtimeConfig& config)
    : _server(server), _logFilter(config.TrafficLogFilter) {
    server.OnFrame.Subscribe(this, &ServerRealtimeClient::OnFrame);
    FetchCursor();
}

template <class Request, class Function>
void ServerRealtimeClient::Send(const Request& request, Function onSuccess, Failure onFailure) {
    LogTraffic(Request::Operation, "request", ToJson(request));
    const auto onAnswer = [this, onSuccess](const typename Request::Answer& answer) {
        LogTraffic(Request::Operation, "answer", ToJson(answer));
        onSuccess(answer);
    };
    _server->Send(request, {this, onAnswer}, std::move(onFailure));
}

void ServerRealtimeClient::LogTraffic(std::string_view operation, std::string_view direction, const Json& body) const {
    if (!_logFilter.empty()) Log::Filtered(_logFilter, "{} {}: {}", operation, direction, body.Compact());
}

void ServerRealtimeClient::Subscribe(const std::vector<std::string>& channels, bool /*withPresence*/) {
    _channels.insert(channels.begin(), channels.end());
    if (_cursor) StartPoll();
}

void ServerRealtimeClient::Publish(const std::string& channel, Json message, Failure onFailure) {
    Send(
        Api::Publish{.Channel = channel, .Message = std::move(message)}, [](const auto&) {}, std::move(onFailure));
}

void ServerRealtimeClient::Signal(const std::string& channel, std::vector<std::string> signal, Failure onFailure) {
    Send(
        Api::SendSignal{.Channel = channel, .Signal = std::move(signal)}, [](const auto&) {}, std::move(onFailure));
}

void ServerRealtimeClient::GetHistory(const std::string& channel, int count,
                                      Action<const std::vector<RealtimeMessage>&> onSuccess, Failure onFailure) {
    const auto forward = [onSuccess](const Api::History& history) { onSuccess(history.Messages); };
    Send(Api::GetHistory{.Channel = channel, .Count = count}, forward, std::move(onFailure));
}

void ServerRealtimeClient::CountMessages(std::map<std::string, int64_t> after,
                                         Action<const std::map<std::string, int>&, int64_t> onSuccess,
                                         Failure onFailure) {
    const auto forward = [onSuccess](const Api::MessageCounts& answer) { onSuccess(answer.Counts, answer.Cursor); };
    Send(Api::CountMessages{.After = std::move(after)}, forward, std::move(onFailure));
}

// Through the queue, ahead of whatever the game asks next: nothing can then fall between that answer and the first
// poll.
void ServerRealtimeClient::FetchCursor() {
    const auto begin = [this](const Api::Delivery& delivery) {
        _cursor = delivery.Cursor;
        StartPoll();
    };
    Send(Api::Poll{.After = 0}, begin, {this, &ServerRealtimeClient::RetryLater});
}

void ServerRealtimeClient::StartPoll() {
    _retry.Stop();
    if (_channels.empty()) return;
    // The first poll of a connection does not wait, so that the listener hears at once that it stands.
    const Json body = ToJson(Api::Poll{.Channels = {_channels.begin(), _channels.end()},
                                       .After = *_cursor,
                                       .WaitSeconds = _connected ? Api::Poll::MaxWaitSeconds : 0});
    LogTraffic(Api::Poll::Operation, "request", body);
    _server->SendUnqueued(Api::Poll::Operation, body, PollTimeoutSeconds,
                          {&_poll.emplace(), [this](const WebResponse& response) { OnPollAnswered(response); }});
}

void ServerRealtimeClient::OnPollAnswered(const WebResponse& response) {
    if (!response.Succeeded()) return RetryLater();
    try {
        Deliver(ParseRecord<Api::Delivery>(response.Body));
    } catch (const JsonError&) {
        RetryLater();
    }
}

void ServerRealtimeClient::Deliver(const Api::Delivery& delivery) {
    LogTraffic(Api::Poll::Operation, "answer", ToJson(delivery));
    const bool wasConnected = std::exchange(_connected, true);
    _cursor = delivery.Cursor;
    // Or every former friend and clan would be asked for again until the game quits.
    for (const std::string& channel : delivery.Refused) _channels.erase(channel);
    // A full server answers at once, and would answer a poll sent straight back at once again. The pause it asks for
    // is kept in bounds: a lifetime would silence the news, and one below nothing would let the polls run free.
    if (delivery.PauseSeconds != 0) {
        _retry.Start(static_cast<float>(std::clamp(delivery.PauseSeconds, MinPauseSeconds, MaxPauseSeconds)));
    } else {
        StartPoll();
    }

    // The listener may destroy this client.
    const auto listener = _listener;
    if (!wasConnected) listener({RealtimeEvent::Kind::Connected});
    for (const RealtimeMessage& message : delivery.Messages) {
        listener({message.IsSignal ? RealtimeEvent::Kind::Signal : RealtimeEvent::Kind::Message, message});
    }
}

void ServerRealtimeClient::RetryLater() {
    _retry.Start(RetrySeconds);
    if (std::exchange(_connected, false)) _listener({RealtimeEvent::Kind::Disconnected});
}

void ServerRealtimeClient::OnFrame(float seconds) {
    if (!_retry.RunsOut(seconds)) return;
    if (_cursor) {
        StartPoll();
    } else {
        FetchCursor();
    }
}

}  // namespace Halvex
