/*
 * Turns backend catalog records into the game's typed configs. Each override of SetServerValues
 * first lets the base copy the record and work out the item type, then checks that type and parses
 * the class, and some go on to read a tier from the tags.
 */
#include "economy/catalog/CatalogConfigs.h"

#include "base/Log.h"
#include "economy/catalog/PinatasConfig.h"
#include "shared/economy/SharedEconomyUtils.h"

namespace Halvex {
namespace {

bool IsOfType(const CatalogBaseConfig& config, CatalogItemType expected, std::string_view configName) {
    if (config.ItemType == expected) return true;
    Log::Error("Trying to set values for {} using an item of type '{}'", configName, EnumName(config.ItemType));
    return false;
}

template <NamedEnum Class>
bool ReadItemClass(const CatalogBaseConfig& config, Class& result, std::string_view kind, std::string_view className) {
    const std::optional<Class> parsed = ParseEnum<Class>(config.ItemClass);
    // A class that does not parse becomes Unknown, so the value of an earlier record does not
    // linger.
    result = parsed.value_or(Class::Unknown);
    if (!parsed) {
        Log::Error("{} Item '{}' has an ItemClass '{}' that does not match any {}", kind, config.DisplayName,
                   config.ItemClass, className);
    }
    return parsed.has_value();
}

// The first tag that names a tier wins and other tags are skipped. Without such a tag the result
// is None.
Tier TierFromTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (const std::optional<Tier> tier = ParseEnum<Tier>(tag)) return *tier;
    }
    return Tier::None;
}

}  // namespace

bool CatalogBaseConfig::SetServerValues(const CatalogItemRecord& item) {
    // Only the record part is assigned, so fields such as Icon keep their values.
    CatalogItemRecord::operator=(item);
    ItemType = SharedEconomyUtils::GetCatalogItemType(item);
    UpgradesTo = SharedEconomyUtils::GetUpgrade(item);
    Upgradable = !UpgradesTo.empty();
    return true;
}

bool CatalogItemConfig::SetServerValues(const CatalogItemRecord& item) {
    // This has to come first, because the checks below read the ItemType and ItemClass that it
    // sets.
    CatalogBaseConfig::SetServerValues(item);
    if (!IsOfType(*this, CatalogItemType::InventoryItem, "CatalogItemConfig")) return true;
    return ReadItemClass(*this, InventoryItemType, "Inventory", "CatalogItemType");
}

bool CatalogBundleConfig::SetServerValues(const CatalogItemRecord& item) {
    CatalogBaseConfig::SetServerValues(item);
    if (!IsOfType(*this, CatalogItemType::Bundle, "CatalogItemBundleConfig")) return true;
    if (!ReadItemClass(*this, BundleType, "Bundle", "BundleType")) return false;
    BundleTier = TierFromTags(Tags);
    return true;
}

bool CatalogContainerConfig::SetServerValues(const CatalogItemRecord& item) {
    CatalogBaseConfig::SetServerValues(item);
    if (!IsOfType(*this, CatalogItemType::Container, "CatalogContainerConfig")) return true;
    if (!ReadItemClass(*this, ContainerType, "Container", "ContainerType")) return false;
    Tier = TierFromTags(Tags);

    // Cleared before the class is looked at, so a config that is filled again as another kind of
    // container does not keep its old pinata.
    PinataConfig = nullptr;
    // The type is qualified because the member of the same name hides it here.
    if (ContainerType != Economy::ContainerType::Pinata) return true;
    PinataConfig = _pinatas->GetPinataFromTier(Tier);
    // When the tier has no pinata, the icon stays as it was and the result is false.
    if (PinataConfig) Icon = PinataConfig->Icon;
    return static_cast<bool>(PinataConfig);
}

}  // namespace Halvex
