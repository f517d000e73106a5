/*
 * Checks how catalog records in JSON become item, bundle and container configs, and how
 * EconomyService answers for a launched game's catalog. The import tests need no game: they parse
 * a record, hand it to a config's SetServerValues() and look at the result and the log. The
 * service tests then look up types and reward icons by item ID.
 */
#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/catalog/PinatasConfig.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

// Has a pinata for Tier2 and a default, and nothing for the other tiers, so both the match and the
// fallback can be tested. Each call builds a new asset.
Asset<PinatasConfig> OnePinata() {
    return MakeAsset(PinatasConfig{.DefaultPinataConfig = MakeAsset(PinataConfig{.PinataID = "plain"}),
                                   .Pinatas = {{Tier::Tier2, MakeAsset(PinataConfig{"donkey", "donkey-icon"})}}});
}

CatalogItemRecord Record(std::string_view json) {
    return ParseRecord<CatalogItemRecord>(json);
}

TEST(CatalogImportTest, AContainerTakesItsFirstTierTagAndThatTiersPinata) {
    CatalogContainerConfig config(OnePinata());
    // "Sale" is no tier and is passed over, "tier2" matches whatever its case, and "Tier3" comes
    // too late. The class is matched without regard to case as well. CustomData is a string that
    // holds JSON of its own, hence the escaped quotes, and its "Upgrade" both marks the box as
    // upgradable and names the target.
    EXPECT_TRUE(config.SetServerValues(Record(R"({"ItemId": "box", "ItemClass": "PINATA", "Container": {},
        "Tags": ["Sale", "tier2", "Tier3"], "CustomData": "{\"Upgrade\": \"crate\"}"})")));
    EXPECT_EQ(config.ItemId, "box");
    EXPECT_EQ(config.Tier, Tier::Tier2);
    EXPECT_EQ(config.Icon, Sprite("donkey-icon"));
    EXPECT_TRUE(config.Upgradable);
    EXPECT_EQ(config.UpgradesTo, "crate");

    EXPECT_EQ(OnePinata()->GetPinataFromID("donkey")->PinataID, "donkey");
    // An unknown ID gets the default pinata and not null, so callers can't tell from the pointer
    // that the ID was wrong.
    EXPECT_EQ(OnePinata()->GetPinataFromID("llama")->PinataID, "plain");
}

TEST(CatalogImportTest, AnUnknownClassIsRefusedAndARecordOfAnotherKindIsOnlyReported) {
    CatalogItemConfig item;
    CatalogBundleConfig bundle;
    CatalogContainerConfig container(OnePinata());
    // The bool is what SetServerValues() returns. A class that is not known for the config refuses
    // the record, while a record of another kind is accepted with a complaint. The last case has a
    // known class but no tier tag, so its tier is None, for which OnePinata() has no entry. The
    // tuples hold references, so the configs above have to outlive them.
    const std::tuple<CatalogBaseConfig&, std::string_view, bool, std::string_view> cases[] = {
        {item, R"({"ItemClass": "Hat", "DisplayName": "Fez"})", false, "Inventory Item 'Fez' has an ItemClass 'Hat'"},
        {item, R"({"Bundle": {}})", true, "CatalogItemConfig using an item of type 'Bundle'"},
        {bundle, R"({"ItemClass": "Sale", "Bundle": {}})", false, "does not match any BundleType"},
        {bundle, R"({"ItemClass": "character"})", true, "CatalogItemBundleConfig using an item of type 'Character'"},
        {container, R"({"ItemClass": "Chest", "Container": {}})", false, "does not match any ContainerType"},
        {container, R"({"ItemClass": "Pinata", "Container": {}})", false, "pinata for tier 'None' but none exists"},
    };
    for (const auto& [config, json, accepted, complaint] : cases) {
        // A new capture for each case keeps a complaint from an earlier record from passing for
        // this one's.
        const LogCapture logged;
        EXPECT_EQ(config.SetServerValues(Record(json)), accepted) << json;
        EXPECT_TRUE(logged.Has(complaint)) << json;
    }
}

using EconomyServiceTest = GameTest;

TEST_F(EconomyServiceTest, KnowsEachKindOfItemAndTheIconOfEachKindOfReward) {
    Launch();
    const EconomyService& economy = *Service<EconomyService>::Get();
    const std::pair<std::string, CatalogItemType> items[] = {{"character-cat", CatalogItemType::Character},
                                                             {"pinata-tier2", CatalogItemType::Container},
                                                             {"bundle-starter", CatalogItemType::Bundle},
                                                             {"emote-wave", CatalogItemType::InventoryItem}};
    for (const auto& [id, type] : items) {
        EXPECT_EQ(economy.GetTypeForItem(id), type);
        // The type is asked for in two ways, from the service and from the config itself, and the
        // two have to agree.
        EXPECT_EQ(economy.GetItemConfig(id)->ItemType, type);
    }
    EXPECT_EQ(economy.GetTypeForItem("nothing"), CatalogItemType::Unknown);

    // The currency rewards set their first two fields by position, the flag for a currency and its
    // type. The item rewards name only CatalogItemID and leave that flag false. Where no icon is
    // given, the lookup has to fail with the complaint beside it.
    const struct {
        TitleDataReward Reward;
        Sprite Icon;
        std::string_view Complaint;
    } rewards[] = {
        {{true, CurrencyType::SC}, "icons/coin"},
        {{true, CurrencyType::HC}, "icons/gem"},
        {{.CatalogItemID = "character-cat"}, "characters/cat"},
        {{true, CurrencyType::Unknown}, {}, "No icon for currency type Unknown"},
        {{.CatalogItemID = ""}, {}, "has no CatalogItemID defined!"},
        {{.CatalogItemID = "nothing"}, {}, "Could not find config with ID 'nothing'"},
    };
    for (const auto& [reward, icon, complaint] : rewards) {
        Logged.Clear();
        EXPECT_EQ(economy.GetIconForReward(&reward), icon);
        // A failed lookup is logged exactly once, so a screen that asks for an icon doesn't get
        // the same complaint twice.
        EXPECT_EQ(Logged.Count(complaint), icon ? 0 : 1) << complaint;
    }
    // A null reward is allowed and gives an empty icon.
    EXPECT_FALSE(economy.GetIconForReward(nullptr));
}

}  // namespace
}  // namespace Halvex
