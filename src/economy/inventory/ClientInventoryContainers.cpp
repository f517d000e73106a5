/*
 * Uses containers up locally and remembers what their upgrades lead to. `Upgrade` queues the
 * better container, and a later `DeliverUpgrades` adds it to the map.
 */
#include "economy/inventory/ClientInventoryContainers.h"

#include "economy/inventory/ClientInventory.h"
#include "online/backend/HalvexError.h"

namespace Halvex {

void ClientInventoryContainers::Upgrade(const std::string& id, Upgraded onSuccess, Failure onFailure) {
    // This pointer keeps the item alive when `ConsumeItem` removes the last one, so `upgradesTo`
    // can still be read for `onSuccess`.
    const SharedItem container = Get(id);
    if (!container) return onFailure(HalvexErrorCode::InventoryItemNotFound);

    const std::string& upgradesTo = container->CatalogBaseConfig->UpgradesTo;
    // A container that leads nowhere is used up all the same, and `onSuccess` gets the empty id.
    if (!upgradesTo.empty()) _owedUpgrades.push_back(upgradesTo);
    ConsumeItem(id, 1);
    onSuccess(upgradesTo);
}

void ClientInventoryContainers::Unlock(const std::string& id, Unlocked onSuccess, Failure onFailure) {
    if (!Owns(id)) return onFailure(HalvexErrorCode::InventoryItemNotFound);

    ConsumeItem(id, 1);
    onSuccess({});
}

void ClientInventoryContainers::ConsumeItem(const std::string& id, int amount) {
    const SharedItem container = Get(id);
    if (!container) {
        Log::Error("Trying to consume container '{0}' but it is not owned by the player", id);
        return;
    }
    std::optional<int>& count = container->ItemInstance->RemainingUses;
    if (!count) return;

    // With an amount of 1, a count of 3 becomes 2, and a count of 1 removes the entry rather than
    // leaving it at 0.
    if (*count <= amount) {
        Remove(container->ID);
    } else {
        *count -= amount;
    }
    _inventory.RefreshedInventory();
}

bool ClientInventoryContainers::DeliverUpgrades() {
    if (_owedUpgrades.empty()) return false;

    // The queue is emptied before the refresh event, so a listener that refreshes again finds
    // nothing owed.
    for (const std::string& id : std::exchange(_owedUpgrades, {})) Add(id, 1);
    _inventory.RefreshedInventory();
    return true;
}

}  // namespace Halvex
