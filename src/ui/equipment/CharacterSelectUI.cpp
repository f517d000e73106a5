/*
 * Deals the catalog's characters out to a fixed set of buttons and carries a choice through to the
 * game. Init must run first, as it binds the buttons and stores the display that Select uses.
 * Refresh updates the cards and marks the equipped one, while a press equips the character in the
 * inventory and on the running player and asks for a new avatar. _activeButton is the one
 * highlighted card.
 */
#include "ui/equipment/CharacterSelectUI.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "economy/catalog/EconomyConfig.h"
#include "economy/catalog/InventoryItem.h"
#include "economy/inventory/ClientInventory.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "online/player/ClientPlayerInfo.h"
#include "ui/avatars/AvatarService.h"
#include "ui/equipment/CharacterSelectButton.h"
#include "ui/equipment/EquipmentCharacterDisplay.h"

namespace Halvex {

void CharacterSelectUI::Init(EquipmentCharacterDisplay& characterDisplay) {
    _characterDisplay = characterDisplay;
    const auto& characters = ConfigFinder::Instance()->EconomyConfig()->CatalogCharacters;
    auto button = _buttons.begin();
    for (const auto& [id, character] : characters) {
        // The loop goes on past the last button, logging an error for each character left over: 12
        // characters on 10 buttons log two.
        if (button != _buttons.end()) {
            (*button++)->Init(character, {this, &CharacterSelectUI::OnCharacterPressed});
        } else {
            Log::Error("NEEDS FIX! Not enough buttons '{0}' for the amount of characters '{1}'", _buttons.size(),
                       characters.size());
        }
    }
    // Spare buttons have no character. Switching them off also makes Refresh pass over them, which
    // it must, since it reads each card's item id.
    for (; button != _buttons.end(); ++button) (*button)->Object().SetActive(false);
}

void CharacterSelectUI::Refresh() {
    const auto equiped = LocalPlayer().ClientInventory().CharactersInventory().GetEquipedItems();
    for (const Ref<CharacterSelectButton>& button : _buttons) {
        if (!button->Object().IsActive()) continue;
        button->Refresh();
        // The first equipped item decides. With none equipped the empty test guards front, and the
        // highlight stays where it was.
        if (!equiped.empty() && button->CharacterConfig()->ItemId == equiped.front()->ID) Select(*button);
    }
}

void CharacterSelectUI::OnCharacterPressed(CharacterSelectButton& selectButton) {
    const Asset<CatalogCharacterConfig>& character = selectButton.CharacterConfig();
    Select(selectButton);
    LocalPlayer().ClientInventory().CharactersInventory().Equip(character->ItemId);
    Service<PlayerController>::Get()->Character().EquipItem(character);
    // Forced, because GetAvatarForPlayer would return the cached picture of the previous
    // character.
    Service<AvatarService>::Get()->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID());
}

void CharacterSelectUI::Select(CharacterSelectButton& button) {
    // Nothing is highlighted before the first selection. The old card is cleared before the new
    // one is marked, so choosing the same card twice leaves it highlighted.
    if (_activeButton) _activeButton->SetActive(false);
    _activeButton = button;
    button.SetActive(true);
    _characterDisplay->ShowCharacter(button.CharacterConfig());
}

}  // namespace Halvex
