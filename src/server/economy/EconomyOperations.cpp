/*
 * Serves the catalog, the caller's possessions and the opening of containers, leaving all changes
 * of ownership to Inventory.
 */
#include <algorithm>

#include "server/core/GameContent.h"
#include "server/core/Router.h"
#include "server/economy/Inventory.h"
#include "shared/api/EconomyApi.h"

namespace Halvex::Server {
namespace {

Api::CatalogItems GetCatalog(Call& call, const Api::GetCatalog&) {
    return {call.Content.Catalog};
}

Api::Possessions GetInventory(Call& call, const Api::GetInventory&) {
    return {Inventory::Items(call), Inventory::Balances(call)};
}

Api::Possessions UnlockContainer(Call& call, const Api::UnlockContainer& request) {
    const CatalogItemRecord* item = call.Content.FindItem(request.ItemId);
    Require(item && item->Container, BackendErrorCode::NotFound, "The catalog has no such container.");
    // Taken before the contents are granted. Should a later grant refuse, the exception undoes the
    // transaction and the container with it.
    Require(Inventory::ConsumeOne(call, request.ItemId), BackendErrorCode::NotFound, "The player has none of those.");

    const CatalogItemContainerRecord& contents = *item->Container;
    for (const std::string& itemId : contents.ItemContents) Inventory::Grant(call, itemId);
    Inventory::Pay(call, contents.VirtualCurrencyContents);

    // Cut down from the whole inventory, so a stacked item shows its new total: with 3 owned and 1
    // won, it reports 4.
    Api::Possessions granted{Inventory::Items(call)};
    std::erase_if(granted.Items, [&contents](const ItemInstanceRecord& owned) {
        return std::ranges::count(contents.ItemContents, owned.ItemId) == 0;
    });
    // Unlike the items, these are the amounts just won, not the balances that result.
    for (const auto& [currency, amount] : contents.VirtualCurrencyContents) {
        granted.Currencies[currency] = static_cast<int>(amount);
    }
    return granted;
}

}  // namespace

void AddEconomyOperations(Router& router) {
    router.Add(GetCatalog, GetInventory, UnlockContainer);
}

}  // namespace Halvex::Server
