#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

struct OfflineOverlayFields {
    Ref<SceneObject> _offlineContainer;
    Ref<SceneObject> _connectingContainer;
};

/// Says that the game is offline, or for a moment after its button is pressed that it is connecting.
class OfflineOverlay : public Wired<OfflineOverlayFields> {
public:
    void OnReconnectPressed();

private:
    void OnUpdate() override;

    float _lastPressTime = -999;
};

}  // namespace Halvex
