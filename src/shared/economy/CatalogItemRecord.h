#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "base/OrderedMap.h"

namespace Halvex::inline ClientServerShared {

/// Amounts by currency key, in the order in which they are paid.
using CurrencyAmounts = OrderedMap<std::string, uint32_t>;

struct CatalogItemBundleRecord {
    std::vector<std::string> BundledItems;
    std::vector<std::string> BundledResultTables;
    CurrencyAmounts BundledVirtualCurrencies;
    HALVEX_JSON_FIELDS(BundledItems, BundledResultTables, BundledVirtualCurrencies)
};

struct CatalogItemContainerRecord {
    std::vector<std::string> ItemContents;
    std::string KeyItemId;
    std::vector<std::string> ResultTableContents;
    CurrencyAmounts VirtualCurrencyContents;
    HALVEX_JSON_FIELDS(ItemContents, KeyItemId, ResultTableContents, VirtualCurrencyContents)
};

struct CatalogItemConsumableRecord {
    std::optional<uint32_t> UsageCount;
    std::optional<uint32_t> UsagePeriod;
    std::string UsagePeriodGroup;
    HALVEX_JSON_FIELDS(UsageCount, UsagePeriod, UsagePeriodGroup)
};

/// What a catalog item's `CustomData` holds.
struct CatalogItemCustomData {
    /// The id of the item that this one upgrades into.
    std::string Upgrade;
    HALVEX_JSON_FIELDS(Upgrade)
};

/// One item of the catalog, as the backend delivers it.
struct CatalogItemRecord {
    std::optional<CatalogItemBundleRecord> Bundle;
    bool CanBecomeCharacter = false;
    std::string CatalogVersion;
    std::optional<CatalogItemConsumableRecord> Consumable;
    std::optional<CatalogItemContainerRecord> Container;
    /// A `CatalogItemCustomData` as JSON text, or empty.
    std::string CustomData;
    std::string Description;
    std::string DisplayName;
    int InitialLimitedEditionCount = 0;
    bool IsLimitedEdition = false;
    bool IsStackable = false;
    bool IsTradable = false;
    std::string ItemClass;
    std::string ItemId;
    std::string ItemImageUrl;
    CurrencyAmounts RealCurrencyPrices;
    std::vector<std::string> Tags;
    CurrencyAmounts VirtualCurrencyPrices;
    HALVEX_JSON_FIELDS(Bundle, CanBecomeCharacter, CatalogVersion, Consumable, Container, CustomData, Description,
                       DisplayName, InitialLimitedEditionCount, IsLimitedEdition, IsStackable, IsTradable, ItemClass,
                       ItemId, ItemImageUrl, RealCurrencyPrices, Tags, VirtualCurrencyPrices)
};

}  // namespace Halvex::inline ClientServerShared
