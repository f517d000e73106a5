/*
 * Sends the inventory's requests to the backend and turns the answers into items or ids for the
 * caller. A full list, whether fetched here or handed in, goes through `ApplyRoutine`, which waits
 * for the catalog, rebuilds the inventory and stores it. Unlocks and upgrades just report their
 * result and leave the local inventory as it is.
 */
#include "economy/inventory/InventoryRemotes.h"

#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/inventory/ClientInventory.h"
#include "online/backend/BackendRequest.h"
#include "online/backend/CloudCall.h"
#include "shared/api/EconomyApi.h"

namespace Halvex {
namespace {

// Wraps the caller's action so that the error is logged under the prefix before it is passed on.
// The lambda owns both the prefix and the action, since it runs after this function has returned.
Action<const BackendError&> LogFailure(std::string prefix, IInventory::Failure onFailure) {
    return {&Hosted(), [prefix = std::move(prefix), onFailure = std::move(onFailure)](const HalvexError& error) {
                Log::Error("{}{}", prefix, error.ToString());
                onFailure(error);
            }};
}

// An instance without a config is logged and left out, so the result may be shorter than the
// input: three instances with one unknown id give two items.
std::vector<SharedItem> KnownItems(const std::vector<ItemInstanceRecord>& instances) {
    std::vector<SharedItem> items;
    for (const ItemInstanceRecord& instance : instances) {
        if (const Asset<CatalogBaseConfig> config = Service<EconomyService>::Get()->GetItemConfig(instance.ItemId)) {
            items.push_back(std::make_shared<InventoryItem>(std::make_shared<ItemInstanceRecord>(instance), config));
        } else {
            Log::Error("No item found with ID '{0}'", instance.ItemId);
        }
    }
    return items;
}

// Serves containers and characters alike: both call the same cloud function with the same
// argument, and differ only in the name that is logged. The response's data is passed on as the id
// that the upgrade leads to.
void SendUpgrade(std::string loggedName, const std::string& containerID, IInventory::Upgraded onSuccess,
                 IInventory::Failure onFailure) {
    const CloudCall call{.Name = "UpgradeContainer",
                         .Arguments = {{"containerID", containerID}},
                         .WithTitleDataVersion = true,
                         .LoggedName = std::move(loggedName),
                         .LoggedDetail = CloudCall::Detail::Text,
                         .DetailLevel = Log::Level::Error};
    const auto onUpgraded = [onSuccess](const HalvexServerResponse& response) { onSuccess(response.Data()); };
    call.SendAndRead({&Hosted(), onUpgraded}, std::move(onFailure));
}

}  // namespace

// Starts the routine and returns without waiting for it, so the inventory may still hold the old
// items when the caller goes on.
void ClientInventoryRemote::RefreshFromRemoteData(std::vector<ItemInstanceRecord> instances) {
    RunRoutine(*this, ApplyRoutine(std::move(instances)));
}

void ClientInventoryRemote::RefreshInventoryRemote(Action<> onSuccess, IInventory::Failure onFailure) {
    const auto onInventory = [this, onSuccess](const Api::Possessions& possessions) {
        RefreshFromRemoteData(possessions.Items);
        // Tells that the list has arrived, not that it is in use: the routine may still be waiting
        // for the catalog. Code that needs the new items should listen to `OnInventoryRefreshed`.
        onSuccess();
    };
    SendToBackend(Api::GetInventory{}, {this, onInventory},
                  LogFailure("Could Not Refresh the inventory: ", std::move(onFailure)));
}

// Changes nothing locally; the granted items show up once a later list from the backend is
// applied.
void ClientInventoryRemote::GrantDefaultItemsRemote(Action<> onSuccess, IInventory::Failure onFailure) const {
    CloudCall{.Name = "GrantDefaultEquipment", .WithTitleDataVersion = true}.Send(std::move(onSuccess),
                                                                                  std::move(onFailure));
}

// The list is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine ClientInventoryRemote::ApplyRoutine(std::vector<ItemInstanceRecord> instances) {
    // `ProcessRawData` drops items that have no config, so applying the list before the catalog is
    // there would lose them from the parts.
    co_await Until([] { return Service<EconomyService>::Get()->FetchedRemoteItems(); });
    _inventory.ProcessRawData(instances);
    // Stores the raw list that the line above has just filled; the other way round, the previous
    // list would be stored.
    _inventory.SaveLocally();
}

void ClientInventoryContainersRemote::UnlockContainerRemote(const std::string& containerID,
                                                            IInventory::Unlocked onSuccess,
                                                            IInventory::Failure onFailure) {
    const auto onUnlocked = [onSuccess](const Api::Possessions& granted) {
        // An empty grant is logged but still counts as success, so the caller has to cope with an
        // empty list.
        if (granted.Items.empty()) Log::Error("Unlocked container but no items were within it!");
        onSuccess(KnownItems(granted.Items));
    };
    SendToBackend(Api::UnlockContainer{.ItemId = containerID}, {this, onUnlocked},
                  LogFailure("UnlockContainer: ", std::move(onFailure)));
}

void ClientInventoryContainersRemote::UpgradeContainerRemote(const std::string& containerID,
                                                             IInventory::Upgraded onSuccess,
                                                             IInventory::Failure onFailure) const {
    SendUpgrade("UpgradeContainer", containerID, std::move(onSuccess), std::move(onFailure));
}

// The character's id travels as `containerID`, the argument that the shared cloud function is
// sent.
void ClientInventoryCharactersRemote::UpgradeCharacterRemote(const std::string& containerID,
                                                             IInventory::Upgraded onSuccess,
                                                             IInventory::Failure onFailure) const {
    SendUpgrade("UpgradeCharacter", containerID, std::move(onSuccess), std::move(onFailure));
}

}  // namespace Halvex
