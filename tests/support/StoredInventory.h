#pragma once

#include "economy/inventory/ClientInventory.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

/// A value for the preference "inventory", from item ids and their counts.
inline std::string StoredInventory(const std::vector<std::pair<std::string, std::optional<int>>>& items) {
    std::vector<ItemInstanceRecord> instances;
    for (const auto& [id, count] : items) instances.push_back({.ItemId = id, .RemainingUses = count});
    return ToJson(instances).Compact();
}

inline ClientInventoryContainers& OwnedContainers() {
    return LocalPlayer().ClientInventory().ContainersInventory();
}

/// 0 for a container that is not owned.
inline std::optional<int> CountOf(const std::string& containerID) {
    const SharedItem item = OwnedContainers().Get(containerID);
    return item ? item->ItemInstance->RemainingUses : 0;
}

}  // namespace Halvex
