/*
 * Sets up the character grid and the display the first time the tab is shown, and refreshes the
 * grid at every show.
 */
#include "ui/equipment/EquipmentViewModel.h"

#include "ui/equipment/CharacterSelectUI.h"
#include "ui/equipment/EquipmentCharacterDisplay.h"

namespace Halvex {

void EquipmentViewModel::OnShow() {
    ViewModel::OnShow();
    if (!_initiated) {
        // The display has no stage until its own `Init`, so `Refresh` has to come after both.
        _selectUI->Init(*_characterDisplay);
        _characterDisplay->Init();
        _initiated = true;
    }
    Refresh();
}

void EquipmentViewModel::Refresh() {
    _selectUI->Refresh();
}

}  // namespace Halvex
