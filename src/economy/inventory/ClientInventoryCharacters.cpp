/*
 * Keeps characters in the shared item map, and reads and writes the equipped one through the
 * player's entity record.
 */
#include "economy/inventory/ClientInventoryCharacters.h"

#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

void ClientInventoryCharacters::GrantLocally(const std::string& id, int amount) {
    Log::Info("Granting character locally {0}", id);
    Add(id, amount);
}

SharedItem ClientInventoryCharacters::Get(const std::string& id) const {
    // The error is only logged; the caller still gets null and has to check for it.
    if (!Owns(id)) Log::Error("Trying to get character with id '{0}' but it is not owned by the player", id);
    return InventoryPart::Get(id);
}

void ClientInventoryCharacters::Equip(const std::string& id) {
    if (!Owns(id)) {
        Log::Error("Trying to equip character '{0}' but the character does not own it", id);
        return;
    }
    ClientEntityData& entity = LocalPlayer().ClientEntityData();
    entity.Data().EquipedCharacter = id;
    entity.Save();
}

std::vector<SharedItem> ClientInventoryCharacters::GetEquipedItems() const {
    const std::string& id = LocalPlayer().ClientEntityData().Data().EquipedCharacter;
    // The record may name a character that is not in the map. Asking `Owns` first also spares the
    // error that `Get` would log.
    if (!Owns(id)) return {};
    return {Get(id)};
}

}  // namespace Halvex
