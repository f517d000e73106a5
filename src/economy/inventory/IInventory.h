#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "economy/catalog/InventoryItem.h"

namespace Halvex {

inline namespace ErrorCodes {
struct HalvexError;
}

using SharedItem = std::shared_ptr<InventoryItem>;
using RawInventory = std::vector<std::shared_ptr<ItemInstanceRecord>>;

/// What the player owns of one kind of catalog item. An operation that makes no sense for the kind throws.
class IInventory {
public:
    using Failure = Action<const HalvexError&>;
    /// Is given the id of the item that the upgrade leads to.
    using Upgraded = Action<const std::string&>;
    /// Is given the items that the container held.
    using Unlocked = Action<const std::vector<SharedItem>&>;

    virtual ~IInventory() = default;

    virtual CatalogItemType ItemType() const = 0;
    virtual void GrantLocally(const std::string& id, int amount) = 0;
    /// Null for an item that is not owned.
    virtual SharedItem Get(const std::string& id) const = 0;
    /// In the order in which they were added.
    virtual std::vector<SharedItem> GetAll() const = 0;
    virtual bool Owns(const std::string& id) const = 0;
    virtual void Equip(const std::string& id) = 0;
    /// Replaces what is owned with the items of this kind in the list.
    virtual void ProcessRawData(const RawInventory& instances) = 0;
    virtual void Upgrade(const std::string& id, Upgraded onSuccess, Failure onFailure) = 0;
    virtual void Unlock(const std::string& id, Unlocked onSuccess, Failure onFailure) = 0;
    virtual std::vector<SharedItem> GetEquipedItems() const = 0;
};

}  // namespace Halvex
