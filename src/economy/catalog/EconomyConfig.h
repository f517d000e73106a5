#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "economy/catalog/CatalogConfigs.h"

namespace Halvex {

/// Which items exist, by kind and item id, in the order in which screens list them.
struct EconomyConfig {
    Sprite SCIcon;
    Sprite HCIcon;
    OrderedMap<std::string, Asset<CatalogCharacterConfig>> CatalogCharacters;
    OrderedMap<std::string, Asset<CatalogItemConfig>> CatalogInventoryItems;
    OrderedMap<std::string, Asset<CatalogBundleConfig>> CatalogBundles;
    OrderedMap<std::string, Asset<CatalogContainerConfig>> CatalogContainers;
};

/// A group of inventory configurations.
struct InventoryConfig {
    std::vector<Asset<InventoryConfig>> Inventories;
};

}  // namespace Halvex
