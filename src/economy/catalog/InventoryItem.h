#pragma once

#include <memory>
#include <string>

#include "economy/catalog/CatalogConfigs.h"
#include "shared/economy/ItemInstanceRecord.h"
#include "shared/titledata/TitleDataReward.h"

namespace Halvex {

/// One item that the player owns, with what the catalog says about it.
struct InventoryItem {
    InventoryItem(std::shared_ptr<ItemInstanceRecord> itemInstance, Asset<Halvex::CatalogBaseConfig> catalogConfig)
        : ID(catalogConfig->ItemId),
          ItemInstance(std::move(itemInstance)),
          CatalogBaseConfig(std::move(catalogConfig)) {}

    TitleDataReward GetAsReward() const { return {.CatalogItemID = ItemInstance->ItemId}; }

    const std::string ID;
    /// Shared with the inventory's raw list, so a count changed here is changed there.
    const std::shared_ptr<ItemInstanceRecord> ItemInstance;
    const Asset<Halvex::CatalogBaseConfig> CatalogBaseConfig;
};

}  // namespace Halvex
