#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Call.h"
#include "shared/economy/CatalogItemRecord.h"
#include "shared/economy/CurrencyType.h"
#include "shared/economy/ItemInstanceRecord.h"

/// What the caller owns: one entry for each item id, counted when the item stacks, and the two balances.
namespace Halvex::Server::Inventory {

/// In the order in which they were first granted.
std::vector<ItemInstanceRecord> Items(Call& call);
std::map<std::string, int> Balances(Call& call);

/// A bundle is granted as what it holds. Refuses an id that is not in the catalog.
void Grant(Call& call, std::string_view itemId, int amount = 1);
void GrantDefaultItems(Call& call);
/// False when the caller has none.
bool ConsumeOne(Call& call, std::string_view itemId);

void Pay(Call& call, CurrencyType currency, int amount);
void Pay(Call& call, const CurrencyAmounts& amounts);

}  // namespace Halvex::Server::Inventory
