/*
 * Reads the connectivity anew at each call; a walled garden counts as offline here, because
 * HasConnectivity accepts only the Connected status.
 */
#include "online/connectivity/OfflineFeedback.h"

#include "core/Service.h"
#include "engine/localization/Localization.h"
#include "online/connectivity/NetworkService.h"
#include "social/notifications/NotificationService.h"

namespace Halvex {

bool RequireConnectivity() {
    const bool connected = Service<NetworkService>::Get()->HasConnectivity();
    if (!connected) ShowFeedback(Translate("offline"));
    return connected;
}

}  // namespace Halvex
