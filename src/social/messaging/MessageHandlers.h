#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "shared/api/RealtimeApi.h"
#include "shared/social/SharedMessagingUtils.h"

// What arrives from the realtime service was made by other players: any of it may be missing or of the wrong type.
namespace Halvex::inline Messaging {

/// A member of a payload in its text form; nothing when it is missing or null.
std::optional<std::string> PayloadText(const Json& payload, const std::string& key);
/// A text that is no number is logged, and reads as `Unknown`.
MessageType ParseMessageType(const std::string& text);

/// Turns a message into its effects: history, unseen count, toast and the open chat's new row.
class MessageHandler : public Owner {
public:
    void ProcessMessage(const RealtimeMessage& message);

    /// For chat texts, and for players joining or leaving a clan.
    Event<const RealtimeMessage&> OnReceivedChatMessage;

private:
    void ChatMessageHandler(const std::string& senderID, const Json& payload);
};

/// Turns another player's signal into a refresh of the friend list and a toast.
class SignalHandler : public Owner {
public:
    void ProcessSignal(const RealtimeMessage& signal);

    /// Never raised.
    Event<const RealtimeMessage&> OnReceivedChatMessage;
};

/// Notes when a friend was last there. The service's listener does not pass presence on to it.
class PresenceHandler {
public:
    struct Presence {
        std::string Channel;
        /// A master player id.
        std::string IssuingClientID;
        int64_t Timetoken = 0;
    };

    void ProcessPresence(const Presence& presence);

    /// Never raised.
    Event<const RealtimeMessage&> OnReceivedChatMessage;
};

}  // namespace Halvex::inline Messaging
