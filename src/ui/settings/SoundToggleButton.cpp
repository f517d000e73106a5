/*
 * Shows the toggle as on while sound is not muted, without raising its event.
 */
#include "ui/settings/SoundToggleButton.h"

#include "core/Service.h"
#include "gameplay/presentation/SoundController.h"
#include "ui/settings/SettingsToggleButton.h"

namespace Halvex {

void SoundToggleButton::OnStart() {
    _soundToggleButton->ShowState(!Service<SoundController>::Get()->Muted());
}

}  // namespace Halvex
