#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/api/Operation.h"
#include "shared/economy/CatalogItemRecord.h"
#include "shared/economy/ItemInstanceRecord.h"

// The game backend: the catalog and what a player owns.
namespace Halvex::Api {

struct CatalogItems {
    std::vector<CatalogItemRecord> Items;
    HALVEX_WIRE_FIELDS(Items)
};

struct GetCatalog {
    HALVEX_OPERATION(GetCatalog, CatalogItems)
    HALVEX_WIRE_FIELDS()
};

struct Possessions {
    std::vector<ItemInstanceRecord> Items;
    /// By "SC" and "HC".
    std::map<std::string, int> Currencies;
    HALVEX_WIRE_FIELDS(Items, Currencies)
};

struct GetInventory {
    HALVEX_OPERATION(GetInventory, Possessions)
    HALVEX_WIRE_FIELDS()
};

/// Uses up one container, and answers with what it held.
struct UnlockContainer {
    HALVEX_OPERATION(UnlockContainer, Possessions)
    std::string ItemId;
    HALVEX_WIRE_FIELDS(ItemId)
};

}  // namespace Halvex::Api
