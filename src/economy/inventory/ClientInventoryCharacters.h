#pragma once

#include "economy/inventory/InventoryPart.h"
#include "economy/inventory/InventoryRemotes.h"

namespace Halvex {

/// The characters that the player owns. Which of them is equipped stands in the player's entity record.
class ClientInventoryCharacters : public InventoryPart {
public:
    CatalogItemType ItemType() const override { return CatalogItemType::Character; }
    void GrantLocally(const std::string& id, int amount) override;
    /// Logs a character that is not owned.
    SharedItem Get(const std::string& id) const override;
    void Equip(const std::string& id) override;
    /// Empty when the equipped character is not owned.
    std::vector<SharedItem> GetEquipedItems() const override;

    ClientInventoryCharactersRemote Remote;
};

}  // namespace Halvex
