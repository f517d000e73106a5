/*
 * Switches between the offline and connecting containers each frame, so that one is shown and the
 * other hidden.
 */
#include "online/connectivity/OfflineOverlay.h"

#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "online/connectivity/NetworkService.h"

namespace Halvex {
namespace {

constexpr float ConnectingSecondsAfterPress = 1;

}  // namespace

void OfflineOverlay::OnReconnectPressed() {
    Service<NetworkService>::Get()->TryEnableOnlineMode();
    _lastPressTime = Clock::Time();
}

void OfflineOverlay::OnUpdate() {
    // A press at 20 s shows the connecting view until 21 s, even if no entry begins; an entry
    // under way keeps it up longer.
    const bool connecting = Service<NetworkService>::Get()->EnablingOnlineMode() ||
                            Clock::Time() - _lastPressTime <= ConnectingSecondsAfterPress;
    _connectingContainer->SetActive(connecting);
    _offlineContainer->SetActive(!connecting);
}

}  // namespace Halvex
