#include "social/notifications/NotificationBadge.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void NotificationBadge::ShowCount(int count) {
    _countText->SetNumber(std::max(count, 0));
    _container->SetActive(count > 0);
}

}  // namespace Halvex
