/*
 * Keeps one entry per item id for a single kind of item. `ProcessRawData` rebuilds the map from
 * the whole list, while `Add` changes it one item at a time; both look items up in the catalog,
 * and an id without a config gets no entry.
 */
#include "economy/inventory/InventoryPart.h"

#include "core/Service.h"
#include "economy/SaturatedSum.h"
#include "economy/catalog/EconomyService.h"

namespace Halvex {
namespace {

/// A copy, since the raw list is stored again with both instances as they came.
std::shared_ptr<ItemInstanceRecord> Merged(ItemInstanceRecord first, const ItemInstanceRecord& second) {
    // Counts of 3 and 4 make 7, and a missing first count is taken as 0. If the second has none,
    // the first stays as it is, with or without a count.
    if (second.RemainingUses)
        first.RemainingUses = SaturatedSum(first.RemainingUses.value_or(0), *second.RemainingUses);
    return std::make_shared<ItemInstanceRecord>(std::move(first));
}

}  // namespace

SharedItem InventoryPart::Get(const std::string& id) const {
    const SharedItem* item = _items.Find(id);
    return item ? *item : nullptr;
}

std::vector<SharedItem> InventoryPart::GetAll() const {
    std::vector<SharedItem> items;
    for (const auto& [id, item] : _items) items.push_back(item);
    return items;
}

void InventoryPart::ProcessRawData(const RawInventory& instances) {
    // Whatever was granted locally and is not in the list is gone after this.
    _items.clear();
    for (const auto& instance : instances) {
        const Asset<CatalogBaseConfig> config = Service<EconomyService>::Get()->GetItemConfig(instance->ItemId);
        // Each part is handed the full list, so an item of another kind is passed over in silence,
        // while one without a config is logged by each part.
        if (!config) {
            Log::Error("NULL config for item {0}", instance->ItemId);
        } else if (config->ItemType == ItemType()) {
            // A third instance merges with the result of the first two: 2, 5 and 1 end up as one
            // entry of 8.
            const SharedItem* earlier = _items.Find(config->ItemId);
            auto record = earlier ? Merged(*(*earlier)->ItemInstance, *instance) : instance;
            _items.Set(config->ItemId, std::make_shared<InventoryItem>(std::move(record), config));
        }
    }
}

void InventoryPart::Add(const std::string& id, int amount) {
    if (const SharedItem* owned = _items.Find(id)) {
        // The count is changed in place, so whoever already holds this item sees the new number.
        std::optional<int>& count = (*owned)->ItemInstance->RemainingUses;
        if (count) count = SaturatedSum(*count, amount);
    } else if (const Asset<CatalogBaseConfig> config = Service<EconomyService>::Get()->GetItemConfig(id)) {
        const ItemInstanceRecord record{
            .DisplayName = config->DisplayName, .ItemId = config->ItemId, .RemainingUses = amount};
        _items.Set(id, std::make_shared<InventoryItem>(std::make_shared<ItemInstanceRecord>(record), config));
    }
}

// Throws `std::logic_error`. As it never returns, `GetEquipedItems` in the header needs no return
// value after calling it.
void InventoryPart::Refuse(std::string_view operation) const {
    throw std::logic_error(fmt::format("{} is not implemented for items of type {}", operation, EnumName(ItemType())));
}

}  // namespace Halvex
