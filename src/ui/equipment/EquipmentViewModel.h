#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class CharacterSelectUI;
class EquipmentCharacterDisplay;

struct EquipmentViewModelFields {
    Ref<CharacterSelectUI> _selectUI;
    Ref<EquipmentCharacterDisplay> _characterDisplay;
};

/// The tab on which the player picks the character that their runner wears.
class EquipmentViewModel : public Wired<EquipmentViewModelFields, ViewModel> {
public:
    void Refresh();

private:
    void OnShow() override;

    bool _initiated = false;
};

}  // namespace Halvex
