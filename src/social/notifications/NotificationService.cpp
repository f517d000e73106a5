/*
 * Turns news and feedback into timed toasts. Friend and chat news goes into a queue, from which
 * each update takes at most one item while no toast is up; a routine then shows the view, waits
 * and hides it. The player and feedback routines share `_isShowingNotification`, which holds the
 * queue back and turns new feedback away. The network banner neither reads nor sets that flag, so
 * it can appear beside another toast.
 */
#include "social/notifications/NotificationService.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "social/notifications/Toasts.h"

namespace Halvex {

void NotificationService::ShowFeedbackNotification(std::string text) {
    if (!_isShowingNotification) StartRoutine(ShowFeedbackRoutine(std::move(text)));
}

void NotificationService::ShowFriendAcceptedNotification(std::shared_ptr<HalvexProfile> profile) {
    QueueNotification({NotificationType::FriendAccepted, std::move(profile)});
}

void NotificationService::ShowFriendInviteNotification(std::shared_ptr<HalvexProfile> profile) {
    QueueNotification({NotificationType::FriendInvite, std::move(profile)});
}

void NotificationService::ShowChatNotification(std::shared_ptr<HalvexProfile> profile, std::string message) {
    QueueNotification({NotificationType::ChatMessage, std::move(profile), std::move(message)});
}

void NotificationService::ShowNotification(NotificationQueueItem item) {
    // Both the routine and the view dereference what is tested here. An item without a profile, or
    // of type `Unknown`, is dropped, and as it has already left the queue it is not tried again.
    if (item.SenderProfileModel && ViewOf(item.Type)) StartRoutine(ShowNotificationRoutine(std::move(item)));
}

void NotificationService::OnCreate() {
    Service<NotificationService>::Register(this);
    const std::initializer_list<Ref<Notification>> views{_chatMessageNotification, _friendInviteNotification,
                                                         _friendAcceptedNotification, _networkNotification,
                                                         _feedbackNotification};
    // The toasts start switched off; sliding in is what switches them on.
    for (const Ref<Notification>& view : views) view->Object().SetActive(false);
}

void NotificationService::OnStart() {
    Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Subscribe(
        this, [this](NetworkService::ConnectionType connection) { StartRoutine(ShowNetworkRoutine(connection)); });
}

void NotificationService::OnUpdate() {
    if (_isShowingNotification || _queue.empty()) return;
    // Moved out first, because `pop_front` destroys the element.
    NotificationQueueItem next = std::move(_queue.front());
    _queue.pop_front();
    ShowNotification(std::move(next));
}

void NotificationService::OnDestroy() {
    Service<NotificationService>::Unregister(this, true);
}

void NotificationService::QueueNotification(NotificationQueueItem item) {
    _queue.push_back(std::move(item));
}

Ref<PlayerNotification> NotificationService::ViewOf(NotificationType type) const {
    switch (type) {
        case NotificationType::FriendAccepted: return _friendAcceptedNotification;
        case NotificationType::FriendInvite: return _friendInviteNotification;
        case NotificationType::ChatMessage: return _chatMessageNotification;
        // Null tells `ShowNotification` that the type has no toast.
        default: return nullptr;
    }
}

Routine NotificationService::ShowNotificationRoutine(NotificationQueueItem item) {
    const Ref<PlayerNotification> view = ViewOf(item.Type);
    view->Show(item);
    _isShowingNotification = true;
    // These 3 seconds include the half-second slide-in. The 0.5 after `Hide` matches the length of
    // the slide-out, so the flag falls about 3.5 seconds after the toast appeared, when its place
    // is free again.
    co_await Seconds(3);
    view->Hide();
    co_await Seconds(0.5f);
    _isShowingNotification = false;
}

Routine NotificationService::ShowFeedbackRoutine(std::string text) {
    // Raised before the first wait, so that no queued item starts during the 0.1 seconds before
    // the text appears.
    _isShowingNotification = true;
    co_await Seconds(0.1f);
    _feedbackNotification->Show(text);
    co_await Seconds(1.5f);
    _feedbackNotification->Hide();
    _isShowingNotification = false;
}

Routine NotificationService::ShowNetworkRoutine(NetworkService::ConnectionType connection) {
    _networkNotification->Show(connection);
    co_await Seconds(4);
    _networkNotification->Hide();
}

void ShowFeedback(std::string text) {
    Service<NotificationService>::Get()->ShowFeedbackNotification(std::move(text));
}

}  // namespace Halvex
