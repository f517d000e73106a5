#include <algorithm>
#include <set>

#include "base/Text.h"
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "server/realtime/Channels.h"
#include "server/social/Friendships.h"
#include "shared/SharedGameConsts.h"

namespace Halvex::Server {
namespace {

using enum BackendErrorCode;
using namespace SharedMessagingUtils;

constexpr size_t MaxChannels = 200;
constexpr int MaxMessagesAtOnce = 100;
constexpr size_t MaxMetaBytes = 1024;
// Long enough that the players whom a full server turns away ask a few times a minute, short enough that their news
// is late by seconds at most.
constexpr int PauseWhenFullSeconds = 5;

void RequireOpen(Call& call, std::string_view channel) {
    Require(Channels::IsOpenToCaller(call, channel), NotAllowed, "That channel is not open to this player.");
}

void RequireSender(const Call& call, std::string_view titleId) {
    Require(titleId == call.Caller.TitleId, NotAllowed, "Players send in their own name alone.");
}

/// Written anew from what was checked, so that no reader can make something else of it.
Json CheckedChatMessage(const Call& call, const Json& message) {
    RequireSender(call, message[PlayerIDKey].AsString());
    const std::string& type = message[MessageTypeKey].AsString();
    Require(type == TypeText(MessageType::ChatTextMessage) || type == TypeText(MessageType::Emoji), NotAllowed,
            "Players cannot send that type of message.");

    Json checked = Json::Object({{MessageTypeKey, type}, {PlayerIDKey, call.Caller.TitleId}});
    if (const Json* text = message.Find(MessageKey)) {
        const std::string decoded = DecodeMessage(text->AsString());
        RequireLength("message", decoded, 0, SharedGameConsts::MAX_TEXT_MESSAGE_LENGTH);
        RequireNoControlCharacters("message", decoded, TextPlace::Chat);
        checked.Set(MessageKey, *text);
    }
    return checked;
}

Api::Published Publish(Call& call, const Api::Publish& request) {
    RequireOpen(call, request.Channel);
    RequireFlat("metadata", request.Meta);
    RequireAtMost("bytes of metadata", request.Meta.Compact().size(), MaxMetaBytes);
    return {Channels::Send(
        call,
        {.Channel = request.Channel, .Payload = CheckedChatMessage(call, request.Message), .Meta = request.Meta})};
}

/// The receiver's game takes a signal's word for it, and tells the player or fetches the friend list again. Only the
/// news that a game sends is taken, each kind from those who can have it.
bool IsTrue(Call& call, SignalType signal, const std::string& receiver) {
    using enum Friendships::Standing;
    switch (signal) {
        case SignalType::RemovedFriend: return Friendships::AnnounceRemoval(call, receiver);
        case SignalType::FriendInvite: {
            const Friendships::Standing standing = Friendships::With(call, receiver);
            return standing == RequestSent || standing == Friends;
        }
        case SignalType::FriendInviteAccepted:
        case SignalType::ReferredFriendAccepted: return Friendships::With(call, receiver) == Friends;
        case SignalType::Unknown: return false;
    }
    return false;
}

Api::Published SendSignal(Call& call, const Api::SendSignal& request) {
    Require(request.Signal.size() == 2, InvalidParams, "A signal is its sender and its type.");
    RequireSender(call, request.Signal[0]);
    const std::optional<int> type = ParseInt(request.Signal[1]);
    Require(type && NamesOf(SignalType()).Has(*type), InvalidParams, "There is no such type of signal.");

    Require(request.Channel.starts_with(PersonalChannelPrefix), NotAllowed, "Signals go to personal channels.");
    const Player receiver = Players::Get(call, request.Channel.substr(PersonalChannelPrefix.size()));
    Require(!Friendships::IsBlocked(call, receiver.MasterId), NotAllowed, "That player cannot be reached.");
    const auto signal = static_cast<SignalType>(*type);
    Require(IsTrue(call, signal, receiver.MasterId), NotAllowed, "There is no such news for that player.");
    return {Channels::Signal(call, receiver.MasterId, signal)};
}

/// Of a backlog, the oldest messages are delivered, with a cursor that leads on to the rest.
void Collect(Call& call, const std::vector<std::string>& channels, int64_t after, Api::Delivery& delivery) {
    std::vector<RealtimeMessage>& messages = delivery.Messages;
    for (const std::string& channel : channels) {
        std::ranges::move(Channels::After(call, channel, after, MaxMessagesAtOnce), std::back_inserter(messages));
    }
    std::ranges::sort(messages, {}, &RealtimeMessage::Timetoken);
    if (messages.size() < MaxMessagesAtOnce) return;
    messages.resize(MaxMessagesAtOnce);
    delivery.Cursor = messages.back().Timetoken;
}

Api::Delivery Poll(Call& call, const Api::Poll& request) {
    RequireAtMost("channels", request.Channels.size(), MaxChannels);
    Api::Delivery delivery{.Cursor = Channels::LastTimetoken(call)};
    std::vector<std::string> open;
    for (const std::string& channel : std::set(request.Channels.begin(), request.Channels.end())) {
        (Channels::IsOpenToCaller(call, channel) ? open : delivery.Refused).push_back(channel);
    }
    if (request.After == 0) return delivery;

    Collect(call, open, request.After, delivery);
    // A poll that names a channel it is refused is answered at once: the game then polls again without it, and no
    // outsider waits there to be served anew at every message.
    if (!delivery.Messages.empty() || !delivery.Refused.empty() || request.WaitSeconds <= 0) return delivery;
    if (!call.MayWait) {
        delivery.PauseSeconds = PauseWhenFullSeconds;
        return delivery;
    }
    call.AwaitedChannels = std::move(open);
    call.Patience = std::chrono::seconds(std::min(request.WaitSeconds, Api::Poll::MaxWaitSeconds));
    return delivery;
}

Api::History GetHistory(Call& call, const Api::GetHistory& request) {
    RequireOpen(call, request.Channel);
    return {Channels::Latest(call, request.Channel, std::clamp(request.Count, 0, MaxMessagesAtOnce))};
}

Api::MessageCounts CountMessages(Call& call, const Api::CountMessages& request) {
    RequireAtMost("channels", request.After.size(), MaxChannels);
    // One transaction: no message comes between this cursor and the counts.
    Api::MessageCounts answer{.Cursor = Channels::LastTimetoken(call)};
    for (const auto& [channel, after] : request.After) {
        if (Channels::IsOpenToCaller(call, channel))
            answer.Counts[channel] = Channels::CountAfter(call, channel, after);
    }
    return answer;
}

}  // namespace

void AddRealtimeOperations(Router& router) {
    router.Add(Publish, SendSignal, Poll, GetHistory, CountMessages);
}

}  // namespace Halvex::Server
