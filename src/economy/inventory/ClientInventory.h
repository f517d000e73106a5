#pragma once

#include <array>

#include "base/Event.h"
#include "economy/inventory/ClientInventoryCharacters.h"
#include "economy/inventory/ClientInventoryContainers.h"

namespace Halvex {

/// What the player owns, as the backend would hold it, split into a part for each kind of item. Only a list from the
/// backend is stored: what is granted or used up locally lasts until the next launch.
class ClientInventory : public Owner {
public:
    ClientInventoryContainers& ContainersInventory() { return _containers; }
    ClientInventoryCharacters& CharactersInventory() { return _characters; }
    ClientInventoryRemote& Remote() { return _remote; }

    void LoadDataFromStorage();
    void ProcessRawData(const std::vector<ItemInstanceRecord>& instances);
    void SaveLocally() const;

    bool OwnsItem(const std::string& id) const;
    void GrantItemLocally(const std::string& itemID, int amount);
    bool IsMissingDefaultItems() const;
    Routine GrantDefaultItems();

    /// Takes the list that came with a login or with the player's combined info.
    void PassThroughRemoteData(std::vector<ItemInstanceRecord> instances);
    /// Delivers what a local upgrade owes. With nothing owed it takes the backend's list, if there is a login. Exactly
    /// one of the actions runs.
    void RefreshInventory(Action<> onSuccess = {}, IInventory::Failure onFailure = {});
    void RefreshedInventory() const { OnInventoryRefreshed.Raise(); }

    Event<> OnInventoryRefreshed;

private:
    ClientInventoryContainers _containers{*this};
    ClientInventoryCharacters _characters;
    const std::array<IInventory*, 2> _parts{&_containers, &_characters};
    ClientInventoryRemote _remote{*this};
    RawInventory _rawData;
};

}  // namespace Halvex
