#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class SettingsToggleButton;

struct SoundToggleButtonFields {
    Ref<SettingsToggleButton> _soundToggleButton;
};

/// Sets a toggle from the stored sound switch when it starts.
class SoundToggleButton : public Wired<SoundToggleButtonFields> {
private:
    void OnStart() override;
};

}  // namespace Halvex
