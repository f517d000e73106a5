#include "economy/catalog/EconomyService.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "economy/catalog/EconomyConfig.h"
#include "engine/routine/Pending.h"

namespace Halvex {
namespace {

const EconomyConfig& Catalog() {
    return *ConfigFinder::Instance()->EconomyConfig();
}

Sprite CurrencyIcon(CurrencyType currency) {
    if (currency == CurrencyType::HC) return Catalog().HCIcon;
    if (currency == CurrencyType::SC) return Catalog().SCIcon;
    Log::Error("No icon for currency type {0}", EnumName(currency));
    return {};
}

}  // namespace

void EconomyService::OnCreate() {
    Service<EconomyService>::Register(this);
}

void EconomyService::OnDestroy() {
    Service<EconomyService>::Unregister(this, true);
}

Asset<CatalogBaseConfig> EconomyService::GetItemConfig(std::string_view itemID) const {
    const EconomyConfig& catalog = Catalog();
    if (const auto* item = catalog.CatalogInventoryItems.Find(itemID)) return *item;
    if (const auto* bundle = catalog.CatalogBundles.Find(itemID)) return *bundle;
    if (const auto* container = catalog.CatalogContainers.Find(itemID)) return *container;
    if (const auto* character = catalog.CatalogCharacters.Find(itemID)) return *character;
    Log::Error("Could not find config with ID '{0}'", itemID);
    return nullptr;
}

CatalogItemType EconomyService::GetTypeForItem(std::string_view itemID) const {
    const EconomyConfig& catalog = Catalog();
    if (catalog.CatalogInventoryItems.contains(itemID)) return CatalogItemType::InventoryItem;
    if (catalog.CatalogBundles.contains(itemID)) return CatalogItemType::Bundle;
    if (catalog.CatalogContainers.contains(itemID)) return CatalogItemType::Container;
    if (catalog.CatalogCharacters.contains(itemID)) return CatalogItemType::Character;
    return CatalogItemType::Unknown;
}

Sprite EconomyService::GetIconForReward(const TitleDataReward* reward) const {
    if (!reward) {
        Log::Error("NULL titleDataReward passed into GetIconForReward");
        return {};
    }
    if (reward->IsCurrency) return CurrencyIcon(reward->CurrencyType);

    const std::string itemID = reward->CatalogItemID.value_or("");
    if (itemID.empty()) {
        Log::Error("Reward is not a currency and has no CatalogItemID defined!");
        return {};
    }
    const Asset<CatalogBaseConfig> config = GetItemConfig(itemID);
    return config ? config->Icon : Sprite();
}

Routine EconomyService::FetchItemsRoutine() {
    const auto onFailure = [](const HalvexError& error) { Log::Error("{}", error.ToString()); };
    Pending fetch;
    _catalogManager.FetchCatalog(fetch.EndsWith(), fetch.EndsWith(onFailure));
    co_await fetch;
    _fetchedRemoteItems = true;
}

}  // namespace Halvex
