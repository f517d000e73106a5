/*
 * Reads and changes the caller's rows in the items and balances tables, with the catalog deciding
 * what an item id means. Grant resolves bundles into currencies and single items, and Pay adds to
 * balances. Amounts are capped on the way in, so they fit an int when Items and Balances read them
 * back.
 */
#include "server/economy/Inventory.h"

#include <limits>

#include "server/core/GameContent.h"
#include "server/core/Secrets.h"

namespace Halvex::Server::Inventory {
namespace {

constexpr int LargestAmount = std::numeric_limits<int>::max();

// The sum is made in the database and then cut to the cap: 2147483640 plus 100 is stored as
// 2147483647. The first payment in a currency creates its row under the same cap.
void AddToBalance(Call& call, std::string_view currency, int64_t amount) {
    call.Db.Run(
        "INSERT INTO balances VALUES (?1, ?2, min(?3, ?4)) ON CONFLICT DO UPDATE SET amount = min(amount + ?3, ?4)",
        {call.Caller.MasterId, currency, amount, LargestAmount});
}

}  // namespace

std::vector<ItemInstanceRecord> Items(Call& call) {
    std::vector<ItemInstanceRecord> items;
    for (const Row& row :
         call.Db.All("SELECT item, instance, amount, granted FROM items WHERE player = ? ORDER BY rowid",
                     {call.Caller.MasterId})) {
        const CatalogItemRecord* item = call.Content.FindItem(row.Text(0));
        // An item that the catalog no longer has is left out of the list, but its row stays.
        if (!item) continue;
        items.push_back({.CatalogVersion = call.Content.TitleData.CatalogVersion,
                         .DisplayName = item->DisplayName,
                         .ItemClass = item->ItemClass,
                         .ItemId = item->ItemId,
                         .ItemInstanceId = row.Text(1),
                         .PurchaseDate = row.Time(3)});
        if (item->IsStackable) items.back().RemainingUses = static_cast<int>(row.Number(2));
    }
    return items;
}

std::map<std::string, int> Balances(Call& call) {
    // Both currencies start at zero, so a player who was never paid still gets an entry for each.
    std::map<std::string, int> balances{{EnumName(CurrencyType::SC), 0}, {EnumName(CurrencyType::HC), 0}};
    for (const Row& row :
         call.Db.All("SELECT currency, amount FROM balances WHERE player = ?", {call.Caller.MasterId})) {
        balances[row.Text(0)] = static_cast<int>(row.Number(1));
    }
    return balances;
}

// A bundle leaves no row of its own. Three of a bundle with 50 coins and one hat pay 50 three
// times and grant the hat with an amount of 3.
void Grant(Call& call, std::string_view itemId, int amount) {
    const CatalogItemRecord* item = call.Content.FindItem(itemId);
    Require(item != nullptr, BackendErrorCode::NotFound, "The catalog has no such item.");
    if (item->Bundle) {
        for (int i = 0; i < amount; ++i) Pay(call, item->Bundle->BundledVirtualCurrencies);
        for (const std::string& bundled : item->Bundle->BundledItems) Grant(call, bundled, amount);
    } else if (amount > 0) {
        // A repeated grant only raises the amount; the first instance id and date stay, and the
        // new id goes unused. An item that does not stack is capped at 1, so granting it again
        // changes nothing.
        call.Db.Run(
            "INSERT INTO items VALUES (?1, ?2, ?3, min(?4, ?5), ?6) "
            "ON CONFLICT DO UPDATE SET amount = min(amount + ?4, ?5)",
            {call.Caller.MasterId, itemId, NewId(), amount, item->IsStackable ? LargestAmount : 1, call.Now});
    }
}

void GrantDefaultItems(Call& call) {
    for (const std::string& itemId : call.Content.TitleData.Equipment.DefaultItems) {
        const bool owned =
            call.Db.Any("SELECT 1 FROM items WHERE player = ? AND item = ?", {call.Caller.MasterId, itemId});
        // Without this test, a second run would add to the stacks already owned.
        if (!owned) Grant(call, itemId);
    }
}

bool ConsumeOne(Call& call, std::string_view itemId) {
    const std::string& player = call.Caller.MasterId;
    const bool owned =
        call.Db.Run("UPDATE items SET amount = amount - 1 WHERE player = ? AND item = ?", {player, itemId});
    // Rows at zero must go, because the update above takes any row it finds as one that can be
    // used. A row left at 0 would drop to -1 and still count as owned.
    call.Db.Run("DELETE FROM items WHERE player = ? AND amount = 0", {player});
    return owned;
}

void Pay(Call& call, CurrencyType currency, int amount) {
    AddToBalance(call, EnumName(currency), amount);
}

void Pay(Call& call, const CurrencyAmounts& amounts) {
    for (const auto& [currency, amount] : amounts) AddToBalance(call, currency, amount);
}

}  // namespace Halvex::Server::Inventory
