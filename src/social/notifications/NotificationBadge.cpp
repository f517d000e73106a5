/*
 * Shows how much is unseen, either for a whole seen type or for one chat channel. Setting the
 * type, finding the channel, being enabled and the seen service's update event all lead to the
 * same refresh, which picks the source of the count by type.
 */
#include "social/notifications/NotificationBadge.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "social/messaging/MessagingService.h"

namespace Halvex {

void NotificationBadge::UpdateSeenType(SeenService::SeenType type) {
    _seenType = type;
    Refresh();
}

void NotificationBadge::SetChannelID(const std::string& channelID) {
    _channel = Service<MessagingService>::Get()->FindChannel(channelID);
    if (_channel) return Refresh();
    Log::Error("No channel with ID '{0}', cant SetChannelID()", channelID);
    // Hidden at once; `_channel` is null now, so later refreshes of a channel type count 0 and
    // keep it hidden.
    _container->SetActive(false);
}

void NotificationBadge::OnEnable() {
    Service<SeenService>::Get()->OnSeenUpdated.Subscribe(this, &NotificationBadge::Refresh);
    Refresh();
}

void NotificationBadge::OnDisable() {
    if (const Ref<SeenService> seen = Service<SeenService>::Get()) seen->OnSeenUpdated.Unsubscribe(this);
}

void NotificationBadge::Refresh() {
    using enum SeenService::SeenType;
    if (_seenType == FriendChatChannel || _seenType == ClanChatChannel) {
        ShowCount(_channel ? _channel->UnseenMessageCount() : 0);
    } else {
        ShowCount(Service<SeenService>::Get()->GetUnseenCountForType(_seenType));
    }
}

void NotificationBadge::ShowCount(int count) {
    // A count of -1 writes 0 into the hidden label.
    _countText->SetNumber(std::max(count, 0));
    _container->SetActive(count > 0);
}

}  // namespace Halvex
