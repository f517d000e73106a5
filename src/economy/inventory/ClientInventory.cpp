/*
 * Holds the raw item list and spreads it over the parts, which each pick out their own kind. Lists
 * from storage and from the backend both go through `ProcessRawData`, which replaces what the
 * parts hold and then raises the refresh event. Local grants go straight to the part for the
 * item's type and bypass the raw list.
 */
#include "economy/inventory/ClientInventory.h"

#include "core/Service.h"
#include "core/titledata/TitleDataService.h"
#include "economy/catalog/EconomyService.h"
#include "online/account/ProfileService.h"
#include "online/player/StoredRecord.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {
namespace {

constexpr char StorageKey[] = "inventory";

std::vector<std::string> DefaultItems() {
    return TitleDataService::HalvexTitleData()->Equipment.DefaultItems;
}

}  // namespace

void ClientInventory::LoadDataFromStorage() {
    if (const auto stored = LoadStoredRecord<std::vector<ItemInstanceRecord>>(StorageKey))
        return ProcessRawData(*stored);

    Log::Info("No inventory found in storage");
    _rawData.clear();
    SaveLocally();
}

// The event is raised after the last part has been rebuilt, so a listener never sees one part new
// and another old.
void ClientInventory::ProcessRawData(const std::vector<ItemInstanceRecord>& instances) {
    _rawData.clear();
    for (const ItemInstanceRecord& instance : instances)
        _rawData.push_back(std::make_shared<ItemInstanceRecord>(instance));
    for (IInventory* part : _parts) part->ProcessRawData(_rawData);
    RefreshedInventory();
}

void ClientInventory::SaveLocally() const {
    StoreRecord(StorageKey, _rawData);
}

bool ClientInventory::OwnsItem(const std::string& id) const {
    return std::ranges::any_of(_parts, [&id](const IInventory* part) { return part->Owns(id); });
}

// The catalog's type picks the part. Characters accept the grant; a container id throws, since
// that part leaves `GrantLocally` to the refusal in `InventoryPart`.
void ClientInventory::GrantItemLocally(const std::string& itemID, int amount) {
    const Asset<CatalogBaseConfig> config = Service<EconomyService>::Get()->GetItemConfig(itemID);
    if (!config) {
        Log::Error("Trying to grant item {0} locally that does not exist in the configs", itemID);
        return;
    }
    for (IInventory* part : _parts) {
        if (part->ItemType() == config->ItemType) part->GrantLocally(itemID, amount);
    }
}

bool ClientInventory::IsMissingDefaultItems() const {
    bool missing = false;
    for (const std::string& id : DefaultItems()) {
        if (!Service<EconomyService>::Get()->GetItemConfig(id)) {
            // An id without a config cannot be granted, so it is logged but does not count as
            // missing. The loop runs on to the end, so that each such id is logged.
            Log::Error("Trying to grant a default item '{0}' that does not exist in the catalog", id);
        } else if (!OwnsItem(id)) {
            missing = true;
        }
    }
    return missing;
}

Routine ClientInventory::GrantDefaultItems() {
    if (IsMissingDefaultItems()) {
        Log::Info("Player is missing some default items");
        // Goes through all the defaults, owned or not. An amount of 0 keeps an owned count as it
        // is, 3 staying 3, and files a new item with a count of 0.
        for (const std::string& id : DefaultItems()) GrantItemLocally(id, 0);
    } else {
        Log::Info("Player has all the default items already");
    }
    co_await NextFrame();
}

void ClientInventory::PassThroughRemoteData(std::vector<ItemInstanceRecord> instances) {
    _remote.RefreshFromRemoteData(std::move(instances));
}

void ClientInventory::RefreshInventory(Action<> onSuccess, IInventory::Failure onFailure) {
    // Owed upgrades come first and end the call. The backend's list replaces what the parts hold,
    // so fetching it here as well could wipe out the container just delivered. Without a login
    // there is nothing to ask, and that counts as success.
    if (_containers.DeliverUpgrades() || !Service<ProfileService>::Get()->IsLoggedIn()) return onSuccess();
    _remote.RefreshInventoryRemote(std::move(onSuccess), std::move(onFailure));
}

}  // namespace Halvex
