#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class CharacterSelectButton;
class EquipmentCharacterDisplay;

struct CharacterSelectUIFields {
    std::vector<Ref<CharacterSelectButton>> _buttons;
};

/// The grid of all catalog characters. Pressing an owned one equips it: in the inventory, on the runner and in the
/// player's avatar.
class CharacterSelectUI : public Wired<CharacterSelectUIFields> {
public:
    void Init(EquipmentCharacterDisplay& characterDisplay);
    void Refresh();
    void OnCharacterPressed(CharacterSelectButton& selectButton);

private:
    void Select(CharacterSelectButton& button);

    Ref<EquipmentCharacterDisplay> _characterDisplay;
    Ref<CharacterSelectButton> _activeButton;
};

}  // namespace Halvex
