#pragma once

#include <deque>

#include "online/connectivity/NetworkService.h"
#include "social/notifications/NotificationQueueItem.h"

namespace Halvex {

class ChatMessageNotification;
class FeedbackNotification;
class FriendAcceptedNotification;
class FriendInviteNotification;
class NetworkNotification;
class PlayerNotification;

struct NotificationServiceFields {
    Ref<ChatMessageNotification> _chatMessageNotification;
    Ref<FriendInviteNotification> _friendInviteNotification;
    Ref<FriendAcceptedNotification> _friendAcceptedNotification;
    Ref<NetworkNotification> _networkNotification;
    Ref<FeedbackNotification> _feedbackNotification;
};

/// Shows the toasts, one at a time: news of other players waits its turn, while feedback that cannot be given at once
/// is dropped. The network banner has a place of its own.
class NotificationService : public Wired<NotificationServiceFields> {
public:
    void ShowFeedbackNotification(std::string text);

    void ShowFriendAcceptedNotification(std::shared_ptr<HalvexProfile> profile);
    void ShowFriendInviteNotification(std::shared_ptr<HalvexProfile> profile);
    void ShowChatNotification(std::shared_ptr<HalvexProfile> profile, std::string message);
    /// At once, past the queue.
    void ShowNotification(NotificationQueueItem item);

    bool IsShowingNotification() const { return _isShowingNotification; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void QueueNotification(NotificationQueueItem item);
    Ref<PlayerNotification> ViewOf(NotificationType type) const;
    Routine ShowNotificationRoutine(NotificationQueueItem item);
    Routine ShowFeedbackRoutine(std::string text);
    Routine ShowNetworkRoutine(NetworkService::ConnectionType connection);

    std::deque<NotificationQueueItem> _queue;
    bool _isShowingNotification = false;
};

/// Short for the service's `ShowFeedbackNotification`.
void ShowFeedback(std::string text);

}  // namespace Halvex
