/*
 * Builds the game's piñata and shop settings from code and the built-in catalog.
 * `BuildPinatasConfig` comes first, because containers in the economy need its result. Each
 * catalog record gets a config for its type, with its looks filled in here, and `Import` then adds
 * the record's own values and files it under its id.
 */
#include "content/config/Catalog.h"

#include "base/Text.h"
#include "content/characters/CharacterRigs.h"
#include "content/pinatas/Pinatas.h"
#include "content/scenes/PortraitStages.h"
#include "economy/catalog/EconomyConfig.h"
#include "economy/catalog/PinatasConfig.h"
#include "shared/economy/SharedEconomyUtils.h"

namespace Halvex {
namespace {

constexpr float HeightWithHat = 2.15f;

template <class Config>
void Import(const CatalogItemRecord& item, Config config, OrderedMap<std::string, Asset<Config>>& items) {
    // An item whose values are refused is left out without an error.
    if (config.SetServerValues(item)) items.Set(item.ItemId, MakeAsset(std::move(config)));
}

template <class Config>
Config WithIcon(const std::string& drawing) {
    Config config;
    config.Icon = Sprite(drawing);
    return config;
}

CatalogCharacterConfig CharacterLooks(const std::string& itemId) {
    // For example, `character-knight` takes its icon from `characters/knight`.
    auto character = WithIcon<CatalogCharacterConfig>(ReplaceAll(itemId, "character-", "characters/"));
    // This throws for an id without a model, and it runs before `Import` can refuse the record, so
    // one unknown character stops the whole catalog from being built.
    character.Prefab = CharacterRig(itemId);
    if (itemId == "character-wizard") character.PreviewCameraConfig = EquipmentStageView(HeightWithHat);
    return character;
}

}  // namespace

Asset<PinatasConfig> BuildPinatasConfig() {
    PinatasConfig config;
    for (const Tier tier : {Tier::Tier1, Tier::Tier2, Tier::Tier3, Tier::Tier4}) {
        config.Pinatas.Set(tier, MakeAsset(PinataOfTier(tier)));
    }
    // The default is looked up among the tiers, so the loop has to fill them first.
    config.DefaultPinataConfig = config.GetPinataFromTier(Tier::Tier1);
    return MakeAsset(std::move(config));
}

Asset<EconomyConfig> BuildEconomyConfig(const Asset<PinatasConfig>& pinatas) {
    EconomyConfig catalog{.SCIcon = "icons/coin", .HCIcon = "icons/gem"};
    for (const CatalogItemRecord& item : SharedEconomyUtils::LoadBuiltInCatalog()) {
        switch (SharedEconomyUtils::GetCatalogItemType(item)) {
            case CatalogItemType::Character:
                Import(item, CharacterLooks(item.ItemId), catalog.CatalogCharacters);
                break;
            case CatalogItemType::Container:
                Import(item, CatalogContainerConfig(pinatas), catalog.CatalogContainers);
                break;
            case CatalogItemType::Bundle:
                Import(item, WithIcon<CatalogBundleConfig>("items/" + item.ItemId), catalog.CatalogBundles);
                break;
            // Any type without a case of its own ends up among the inventory items.
            default: Import(item, WithIcon<CatalogItemConfig>("items/" + item.ItemId), catalog.CatalogInventoryItems);
        }
    }
    return MakeAsset(std::move(catalog));
}

}  // namespace Halvex
