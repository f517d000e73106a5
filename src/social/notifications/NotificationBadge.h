#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Text;

struct NotificationBadgeFields {
    Ref<SceneObject> _container;
    Ref<Text> _countText;
};

/// The small counter of what is unseen, on a tab, a button or a row.
class NotificationBadge : public Wired<NotificationBadgeFields> {
public:
    /// A count of 0 or less hides the badge.
    void ShowCount(int count);
};

}  // namespace Halvex
