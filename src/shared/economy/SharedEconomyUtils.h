#pragma once

#include <string>
#include <vector>

#include "shared/economy/CatalogEnums.h"
#include "shared/economy/CatalogItemRecord.h"

namespace Halvex::inline ClientServerShared {

namespace SharedEconomyUtils {

/// The catalog that ships in assets/catalog.json.
std::vector<CatalogItemRecord> LoadBuiltInCatalog();

CatalogItemType GetCatalogItemType(const CatalogItemRecord& item);
/// The id of the item that this one upgrades into; empty when there is none. Throws `JsonError` for bad custom data.
std::string GetUpgrade(const CatalogItemRecord& item);

}  // namespace SharedEconomyUtils

}  // namespace Halvex::inline ClientServerShared
