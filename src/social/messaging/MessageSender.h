#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shared/social/SharedMessagingUtils.h"

namespace Halvex::inline Messaging {

class MessagingService;

/// Publishes chat messages and signals. Whoever sends does not hear how it went: a failure is only logged.
class MessageSender {
public:
    using Message = std::map<std::string, std::string>;

    explicit MessageSender(MessagingService& messagingService) : _messagingService(messagingService) {}

    void PublishChatMessage(const std::string& channelName, const std::string& playerTitleID,
                            std::string_view messageBody);

    // Each takes the other player's master id.
    void NotifyPlayerOfFriendInviteAccepted(const std::string& friendID) {
        Notify(friendID, SignalType::FriendInviteAccepted);
    }
    void NotifyPlayerOfFriendInvite(const std::string& friendID) { Notify(friendID, SignalType::FriendInvite); }
    void NotifyPlayerOfReferredFriendAccepted(const std::string& friendID) {
        Notify(friendID, SignalType::ReferredFriendAccepted);
    }
    void NotifyPlayerOfFriendRemoved(const std::string& friendID) { Notify(friendID, SignalType::RemovedFriend); }

    void PublishMessage(const std::string& channelName, const Message& message);
    void PublishSignal(const std::string& channelName, const Message& message);

private:
    void Notify(const std::string& friendID, SignalType type);

    MessagingService& _messagingService;
};

}  // namespace Halvex::inline Messaging
