#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// One entry of a player's inventory, as stored and as the backend delivers it.
struct ItemInstanceRecord {
    std::optional<std::string> Annotation;
    std::optional<std::vector<std::string>> BundleContents;
    std::optional<std::string> BundleParent;
    std::optional<std::string> CatalogVersion;
    std::optional<std::map<std::string, std::string>> CustomData;
    std::optional<std::string> DisplayName;
    std::optional<DateTime> Expiration;
    std::optional<std::string> ItemClass;
    std::string ItemId;
    std::optional<std::string> ItemInstanceId;
    std::optional<DateTime> PurchaseDate;
    /// None for an item that is not counted.
    std::optional<int> RemainingUses;
    std::optional<std::string> UnitCurrency;
    uint32_t UnitPrice = 0;
    std::optional<int> UsesIncrementedBy;
    HALVEX_JSON_FIELDS(Annotation, BundleContents, BundleParent, CatalogVersion, CustomData, DisplayName, Expiration,
                       ItemClass, ItemId, ItemInstanceId, PurchaseDate, RemainingUses, UnitCurrency, UnitPrice,
                       UsesIncrementedBy)
};

}  // namespace Halvex::inline ClientServerShared
