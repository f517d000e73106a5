#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class AnchoredRect;
struct LocalFeatureLocksConfig;

struct SettingsButtonFields {
    float _closedX = 0;
    Ref<AnchoredRect> _buttonsHolder;
    Ref<SceneObject> _gdprButton;
    Asset<LocalFeatureLocksConfig> _featuresConfig;
};

/// A side panel of buttons that slides out at one press and back at the next.
class SettingsButton : public Wired<SettingsButtonFields> {
public:
    void OnSettingsPressed();

private:
    void OnStart() override;

    bool _open = false;
};

}  // namespace Halvex
