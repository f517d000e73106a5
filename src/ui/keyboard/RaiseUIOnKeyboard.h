#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class AnchoredRect;

/// Keeps a panel with a text field above the soft keyboard while the player types.
class RaiseUIOnKeyboard : public Component {
public:
    void RaiseKeyboard() { StartRoutine(RaiseRoutine()); }
    void LowerKeyboard();
    /// In canvas units; 0 for no keyboard.
    void AdjustChatPositionForKeyboard(float keyboardHeight);

private:
    void OnStart() override;
    Routine RaiseRoutine();

    Ref<AnchoredRect> _container;
    Vec2 _initialAnchoredPosition;
};

}  // namespace Halvex
