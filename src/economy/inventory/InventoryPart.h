#pragma once

#include "base/OrderedMap.h"
#include "economy/inventory/IInventory.h"

namespace Halvex {

/// What the parts of the inventory have in common: one entry for each item id. It refuses whatever a part does not
/// override.
class InventoryPart : public IInventory {
public:
    SharedItem Get(const std::string& id) const override;
    std::vector<SharedItem> GetAll() const override;
    bool Owns(const std::string& id) const override { return _items.contains(id); }
    /// Instances of one item id make one entry, with their counts added.
    void ProcessRawData(const RawInventory& instances) override;

    void GrantLocally(const std::string&, int) override { Refuse("GrantLocally"); }
    void Equip(const std::string&) override { Refuse("Equip"); }
    void Upgrade(const std::string&, Upgraded, Failure) override { Refuse("Upgrade"); }
    void Unlock(const std::string&, Unlocked, Failure) override { Refuse("Unlock"); }
    std::vector<SharedItem> GetEquipedItems() const override { Refuse("GetEquipedItems"); }

protected:
    /// Raises the count of an owned item, or files a new one. An item without a count stays without.
    void Add(const std::string& id, int amount);
    void Remove(const std::string& id) { _items.Remove(id); }

private:
    [[noreturn]] void Refuse(std::string_view operation) const;

    OrderedMap<std::string, SharedItem> _items;
};

}  // namespace Halvex
