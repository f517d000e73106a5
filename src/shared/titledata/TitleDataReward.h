#pragma once

#include <optional>
#include <string>

#include "base/JsonRecord.h"
#include "shared/economy/CurrencyType.h"

namespace Halvex::inline ClientServerShared {

/// An amount of a currency or of a catalog item, as paid by mail gifts, daily rewards and pinatas.
struct TitleDataReward {
    bool IsCurrency = false;
    ClientServerShared::CurrencyType CurrencyType = ClientServerShared::CurrencyType::Unknown;
    int Amount = 1;
    std::optional<std::string> CatalogItemID;
    HALVEX_JSON_FIELDS(IsCurrency, CurrencyType, Amount, CatalogItemID)
};

}  // namespace Halvex::inline ClientServerShared
