#pragma once

#include <string_view>

#include "base/Color.h"
#include "engine/widgets/Sprite.h"
#include "online/connectivity/NetworkService.h"
#include "social/notifications/Notification.h"
#include "social/notifications/NotificationQueueItem.h"

namespace Halvex {

class AvatarDisplay;
class CanvasGroup;
class Image;
class Text;

struct PlayerNotificationFields {
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _playerNameText;
    /// Only the chat toast has one.
    Ref<Text> _messageText;
};

/// Base of the toasts that tell of another player, with their picture and their name.
class PlayerNotification : public Wired<PlayerNotificationFields, Notification> {
public:
    using Notification::Show;
    virtual void Show(const NotificationQueueItem& item);
};

class FriendAcceptedNotification : public PlayerNotification {};

class FriendInviteNotification : public PlayerNotification {};

class ChatMessageNotification : public PlayerNotification {
public:
    using Notification::Show;
    void Show(const NotificationQueueItem& item) override;
};

struct FeedbackNotificationFields {
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;
};

/// One line in answer to a button. It stands clear of the counters at the top, and so fades in and out where it is
/// instead of sliding over the edge of the screen.
class FeedbackNotification : public Wired<FeedbackNotificationFields, Notification> {
public:
    using Notification::Show;
    void Show(std::string_view text);
    void Show(float yDistance) override;
    void Hide() override;

private:
    void Fade(float to);
};

class ClipboardNotification : public FeedbackNotification {
public:
    using Notification::Show;
    void Show();
};

struct NetworkNotificationFields {
    Ref<Image> _icon;
    Ref<Image> _background;
    Sprite _onlineSprite;
    Sprite _offlineSprite;
    Color _green;
    Color _red;
};

/// The banner that slides in from the side when the connection comes or goes.
class NetworkNotification : public Wired<NetworkNotificationFields, Notification> {
public:
    void Show(NetworkService::ConnectionType connection);
    void Show(float xDistance) override;
    void Hide() override;

private:
    static constexpr float HiddenX = 200;

    Vec2 AtX(float x) const;
};

}  // namespace Halvex
