/*
 * Loads the shipped catalog and derives an item's type and upgrade from its record.
 */
#include "shared/economy/SharedEconomyUtils.h"

#include "base/Files.h"
#include "base/Text.h"

namespace Halvex::inline ClientServerShared {

std::vector<CatalogItemRecord> SharedEconomyUtils::LoadBuiltInCatalog() {
    return LoadDataFile<std::vector<CatalogItemRecord>>(AssetPath("catalog.json"));
}

CatalogItemType SharedEconomyUtils::GetCatalogItemType(const CatalogItemRecord& item) {
    // The class is tested first, so a character that also has a `Bundle` is still a `Character`.
    if (EqualsIgnoringCase(item.ItemClass, "character")) return CatalogItemType::Character;
    if (item.Bundle) return CatalogItemType::Bundle;
    if (item.Container) return CatalogItemType::Container;
    return CatalogItemType::InventoryItem;
}

std::string SharedEconomyUtils::GetUpgrade(const CatalogItemRecord& item) {
    // Empty text is not valid JSON, so it must not reach the parser.
    return item.CustomData.empty() ? "" : ParseRecord<CatalogItemCustomData>(item.CustomData).Upgrade;
}

}  // namespace Halvex::inline ClientServerShared
