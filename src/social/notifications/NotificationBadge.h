#pragma once

#include "engine/scene/Component.h"
#include "social/messaging/SeenService.h"

namespace Halvex {

class Text;

inline namespace Messaging {
class Channel;
}

struct NotificationBadgeFields {
    SeenService::SeenType _seenType = SeenService::SeenType::None;
    Ref<SceneObject> _container;
    Ref<Text> _countText;
};

/// The small counter of what is unseen, on a tab, a button or a row.
class NotificationBadge : public Wired<NotificationBadgeFields> {
public:
    void UpdateSeenType(SeenService::SeenType type);
    /// Whose count a badge of one of the two channel types shows.
    void SetChannelID(const std::string& channelID);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    /// A count of 0 or less hides the badge.
    void ShowCount(int count);

    Ref<Channel> _channel;
};

}  // namespace Halvex
