#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {

struct ToggleButtonFields {
    /// Either may be left empty.
    Sprite _activeSprite;
    Sprite _inactiveSprite;
    bool _activeByDefault = false;
};

/// Switches its object's image between two sprites, and dims it while it is off.
class ToggleButton : public Wired<ToggleButtonFields> {
public:
    bool ButtonActive() const { return _buttonActive; }
    void SetButtonActive(bool active);

    void OnButtonPressed();
    void UpdateButton();

    Event<bool> OnToggled;

private:
    void OnCreate() override { SetButtonActive(_activeByDefault); }

    bool _buttonActive = true;
};

}  // namespace Halvex
