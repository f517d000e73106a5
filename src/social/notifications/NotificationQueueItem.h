#pragma once

#include <memory>
#include <string>

namespace Halvex {

class HalvexProfile;

enum class NotificationType { Unknown, FriendAccepted, FriendInvite, ChatMessage };

/// News of another player that waits for its toast.
struct NotificationQueueItem {
    NotificationType Type = NotificationType::Unknown;
    std::shared_ptr<HalvexProfile> SenderProfileModel;
    /// Of a chat toast.
    std::string Message;
};

}  // namespace Halvex
