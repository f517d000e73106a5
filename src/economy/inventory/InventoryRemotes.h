#pragma once

#include "economy/inventory/IInventory.h"
#include "engine/routine/Routine.h"

// The backend's side of the inventory and of its parts.
namespace Halvex {

class ClientInventory;

class ClientInventoryRemote : public Owner {
public:
    explicit ClientInventoryRemote(ClientInventory& inventory) : _inventory(inventory) {}

    /// Applies and stores the backend's list, as soon as the catalog has been fetched.
    void RefreshFromRemoteData(std::vector<ItemInstanceRecord> instances);
    void RefreshInventoryRemote(Action<> onSuccess, IInventory::Failure onFailure);
    void GrantDefaultItemsRemote(Action<> onSuccess, IInventory::Failure onFailure) const;

private:
    Routine ApplyRoutine(std::vector<ItemInstanceRecord> instances);

    ClientInventory& _inventory;
};

class ClientInventoryContainersRemote : public Owner {
public:
    /// A container that held nothing but currencies succeeds with an empty list.
    void UnlockContainerRemote(const std::string& containerID, IInventory::Unlocked onSuccess,
                               IInventory::Failure onFailure);
    void UpgradeContainerRemote(const std::string& containerID, IInventory::Upgraded onSuccess,
                                IInventory::Failure onFailure) const;
};

class ClientInventoryCharactersRemote {
public:
    void UpgradeCharacterRemote(const std::string& containerID, IInventory::Upgraded onSuccess,
                                IInventory::Failure onFailure) const;
};

}  // namespace Halvex
