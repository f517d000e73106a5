/*
 * Builds chat messages and signals as maps from key to text and hands them to the realtime client.
 * The client is asked for anew at each send; when there is none, the service logs that and the
 * send is dropped.
 */
#include "social/messaging/MessageSender.h"

#include "base/Text.h"
#include "hosted/realtime/RealtimeClient.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/messaging/MessagingService.h"

namespace Halvex::inline Messaging {

using namespace SharedMessagingUtils;

void MessageSender::PublishChatMessage(const std::string& channelName, const std::string& playerTitleID,
                                       std::string_view messageBody) {
    Message message = GenerateBaseMessage(MessageType::ChatTextMessage, playerTitleID);
    // Trimmed before encoding, while the blanks at the ends are still plain; the receiving handler
    // undoes the encoding with DecodeMessage.
    message[MessageKey] = EncodeMessage(Trim(messageBody));
    PublishMessage(channelName, message);
    // Records the attempt, not a delivery.
    Log::Filtered(RealtimeLog, "Message Published: channel = '{0}', messageType = {1}", channelName,
                  EnumName(MessageType::ChatTextMessage));
}

void MessageSender::Notify(const std::string& friendID, SignalType type) {
    const std::string channel = GetPersonalChannelID(friendID);
    // The channel is found by the friend's master id, but the sender is named by title player id,
    // which the receiver uses to look up the profile.
    PublishSignal(channel, {{MessageTypeKey, TypeText(type)}, {PlayerIDKey, ClientPlayerInfo::TitlePlayerID()}});
    Log::Filtered(RealtimeLog, "Signal Sent: channel = '{0}', messageType = {1}", channel, EnumName(type));
}

void MessageSender::PublishMessage(const std::string& channelName, const Message& message) {
    if (RealtimeClient* client = _messagingService.ClientFor("publish a message")) {
        client->Publish(channelName, ToJson(message), {&_messagingService, LogRealtimeFailure});
    }
}

void MessageSender::PublishSignal(const std::string& channelName, const Message& message) {
    if (RealtimeClient* client = _messagingService.ClientFor("send a signal")) {
        // Only the values travel, without their keys, so ReadSignal depends on this order. A map
        // that lacks either key makes at() throw.
        client->Signal(channelName, {message.at(PlayerIDKey), message.at(MessageTypeKey)},
                       {&_messagingService, LogRealtimeFailure});
    }
}

}  // namespace Halvex::inline Messaging
