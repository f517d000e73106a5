#pragma once

#include "economy/inventory/InventoryPart.h"
#include "economy/inventory/InventoryRemotes.h"

namespace Halvex {

class ClientInventory;

/// The containers that the player owns. Upgrading or unlocking one that is not owned fails.
class ClientInventoryContainers : public InventoryPart {
public:
    explicit ClientInventoryContainers(ClientInventory& inventory) : _inventory(inventory) {}

    CatalogItemType ItemType() const override { return CatalogItemType::Container; }
    /// Uses one up. The better container is owed until `DeliverUpgrades`.
    void Upgrade(const std::string& id, Upgraded onSuccess, Failure onFailure) override;
    /// Uses one up. It reports no items: the smash screen takes the contents from the catalog.
    void Unlock(const std::string& id, Unlocked onSuccess, Failure onFailure) override;

    /// A container without a count never runs out.
    void ConsumeItem(const std::string& id, int amount);
    /// False when nothing was owed.
    bool DeliverUpgrades();

    ClientInventoryContainersRemote Remote;

private:
    ClientInventory& _inventory;
    std::vector<std::string> _owedUpgrades;
};

}  // namespace Halvex
