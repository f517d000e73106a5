/*
 * Turns incoming realtime messages, signals and presence into channel updates, toasts and friend
 * list refreshes. A message must have a type and a sender; it is then offered to its channel, and
 * goes on to the toast and the chat event unless the channel already holds it. A signal carries
 * just texts, and counts only on the player's own personal channel. Toasts about signals wait
 * until the friend list has been refreshed.
 */
#include "social/messaging/MessageHandlers.h"

#include "base/Text.h"
#include "core/Service.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/friends/PlayerFriend.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"
#include "social/notifications/NotificationService.h"
#include "social/profiles/ProfileCache.h"

namespace Halvex::inline Messaging {
namespace {

using namespace SharedMessagingUtils;

void WithProfile(const std::string& titlePlayerID, Action<const SharedProfile&> use) {
    Service<ProfileService>::Get()->ProfileCache().GetPlayerFromCache(titlePlayerID, std::move(use));
}

NotificationService& Toasts() {
    return *Service<NotificationService>::Get();
}

/// The sender's title player id and the type.
std::pair<std::string, SignalType> ReadSignal(const Json& payload) {
    // The sender comes first and the type second, as PublishSignal sends them. The size is checked
    // before the elements are read; further texts are ignored, but a single element that is no
    // text rejects the whole signal.
    if (!payload.IsArray() || payload.AsArray().size() < 2 ||
        !std::ranges::all_of(payload.AsArray(), &Json::IsString)) {
        return {"", SignalType::Unknown};
    }
    const std::string& sender = payload.AsArray()[0].AsString();
    const std::optional<int> type = ParseInt(payload.AsArray()[1].AsString());
    if (!type) Log::Error("Could not get int from signal arrayMessage {0}", sender);
    // Text that is no number gives 0. A number that belongs to no signal type passes through, and
    // then matches no case in ProcessSignal.
    return {sender, static_cast<SignalType>(type.value_or(0))};
}

}  // namespace

std::optional<std::string> PayloadText(const Json& payload, const std::string& key) {
    const Json& member = payload[key];
    if (member.IsNull()) return std::nullopt;
    // A member that is not text is given as compact JSON, so a type sent as the number 3 and one
    // sent as the text "3" read the same.
    return member.IsString() ? member.AsString() : member.Compact();
}

MessageType ParseMessageType(const std::string& text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Log::Error("Non int found as message type! String = {0}", text);
    return static_cast<MessageType>(number.value_or(0));
}

void MessageHandler::ProcessMessage(const RealtimeMessage& message) {
    const std::optional<std::string> typeText = PayloadText(message.Payload, MessageTypeKey);
    if (!typeText) return Log::Error("Unable to extract payload type from message");

    const MessageType type = ParseMessageType(*typeText);
    Log::Filtered(RealtimeLog, "Message Received: channel = '{0}', messageType = {1}", message.Channel, EnumName(type));

    const std::optional<std::string> senderID = PayloadText(message.Payload, PlayerIDKey);
    if (!senderID) return Log::Error("Unable to extract payload senderID from message");

    // An unknown channel is only logged: the message still gets its toast and its event. Only a
    // channel that refuses the message stops it.
    if (const Ref<Channel> channel = Service<MessagingService>::Get()->FindChannel(message.Channel); !channel) {
        Log::Error("No channel with ID '{0}', cant call NewMessage", message.Channel);
    } else if (!channel->NewMessage(*senderID, message)) {
        // The channel already holds a message with this timetoken; going on would show a second
        // toast and raise the event twice.
        return;
    }

    using enum MessageType;
    if (type == ChatTextMessage) ChatMessageHandler(*senderID, message.Payload);
    // Raised after NewMessage, so a listener that looks at the channel's history finds the message
    // there.
    if (type == ChatTextMessage || type == JoinClan || type == LeaveClan) OnReceivedChatMessage.Raise(message);
}

void MessageHandler::ChatMessageHandler(const std::string& senderID, const Json& payload) {
    // Messages name their sender by title player id, whereas personal channels and presence go by
    // the master id. The two must not be compared with each other.
    if (senderID == ClientPlayerInfo::TitlePlayerID()) return;
    const std::string text = DecodeMessage(PayloadText(payload, MessageKey).value_or(""));
    WithProfile(senderID, {this, [text](const SharedProfile& sender) { Toasts().ShowChatNotification(sender, text); }});
}

void SignalHandler::ProcessSignal(const RealtimeMessage& signal) {
    const auto [senderID, type] = ReadSignal(signal.Payload);
    Log::Filtered(RealtimeLog, "Signal Received: channel = '{0}', messageType = {1}", signal.Channel, EnumName(type));
    if (signal.Channel != GetPersonalChannelID(ClientPlayerInfo::MasterPlayerID())) return;

    // The id is copied into the callback, which may run after this function's locals are gone.
    const auto onAccepted = [this, id = senderID] {
        WithProfile(id, {this, [](const SharedProfile& sender) { Toasts().ShowFriendAcceptedNotification(sender); }});
    };
    const auto onInvited = [this, id = senderID] {
        WithProfile(id, {this, [](const SharedProfile& sender) { Toasts().ShowFriendInviteNotification(sender); }});
        // This count is taken from the friend list, so it has to wait for the refresh as the toast
        // does.
        Service<SeenService>::Get()->RefreshSeenFriendInvites();
    };
    switch (type) {
        case SignalType::FriendInviteAccepted: return LocalFriends().Refresh(false, {this, onAccepted});
        case SignalType::FriendInvite: return LocalFriends().Refresh(false, {this, onInvited});
        case SignalType::ReferredFriendAccepted: return LocalFriends().Refresh(true, {this, onAccepted});
        // A removal updates the list without a toast.
        case SignalType::RemovedFriend: return LocalFriends().Refresh(false);
        case SignalType::Unknown: return;
    }
}

void PresenceHandler::ProcessPresence(const Presence& presence) {
    if (presence.IssuingClientID == ClientPlayerInfo::MasterPlayerID()) return;
    if (!Service<MessagingService>::Get()->FindChannel(presence.Channel)) return;

    // The friend list is searched by master id. Somebody who is not a friend, such as another clan
    // member, is not found and changes nothing.
    if (const SharedProfile* profile = LocalFriends().Friends().Find(presence.IssuingClientID)) {
        (*profile)->PlayerFriend()->UpdateLastSeenTime(TimetokenToDatetime(presence.Timetoken));
    }
}

}  // namespace Halvex::inline Messaging
