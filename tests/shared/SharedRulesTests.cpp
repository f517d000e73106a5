/*
 * Runs the rules for title data, catalog, rewards, mail and names on small inputs, with no server
 * involved. Most inputs are JSON that leaves fields out, so the tests also pin down the defaults.
 * Where player data is changed, each step builds on the state left by the one before, so the order
 * of the lines matters.
 */
#include <gmock/gmock.h>

#include "shared/economy/DailyRewardEventUtils.h"
#include "shared/economy/OpenContainerDTO.h"
#include "shared/economy/SharedEconomyUtils.h"
#include "shared/player/PlayerData.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/social/PlayerTexts.h"
#include "shared/titledata/HalvexTitleData.h"
#include "shared/titledata/SharedMailUtils.h"

namespace Halvex {
namespace {

using testing::IsSubsetOf;
using namespace std::string_literals;

TEST(TitleData, WhatADocumentLeavesOutTakesItsDefault) {
    // A state may be given by name ("Live") or by number (2), and a feature that is left out
    // counts as not implemented.
    const auto document = HalvexTitleData::CreateFromJson(R"({
        "Features": {"MajorFeatures": {"Play": {"State": "Live"}, "Store": {"State": 2}}},
        "Mail": {"Messages": [{"Title": {"English": "Hi", "Italian": "Ciao", "Chinese": "你好"}, "Gifts": [{}]}]}})");
    EXPECT_TRUE(document.Features.MajorFeatures.Play.IsLive());
    EXPECT_EQ(document.Features.MajorFeatures.Store.State, TDFeatureState::FeatureState::ComingSoon);
    EXPECT_EQ(document.Features.MajorFeatures.Social.State, TDFeatureState::FeatureState::NotImplimented);

    const HTDMailMessage& mail = document.Mail.Messages.at(0);
    // An empty gift object still stands for one of something.
    EXPECT_EQ(mail.Gifts.at(0).Amount, 1);
    EXPECT_EQ(mail.Title.GetTranslation("Italian"), "Ciao");
    // The document does hold a Chinese text, yet asking for it gives the English one.
    EXPECT_EQ(mail.Title.GetTranslation("Chinese"), "Hi");
}

TEST(TitleData, TheBuiltInDataNamesOnlyItemsOfTheCatalog) {
    const HTDEquipment equipment = HalvexTitleData::LoadBuiltIn().Equipment;
    EXPECT_THAT(equipment.DefaultItems, testing::Contains(equipment.DefaultEquipedCharacter));

    // One set gathers the ids that exist and the other the ids that are referred to. They are
    // compared after the loop because an item may name another that comes later in the catalog.
    std::set<std::string> ids;
    std::set<std::string> named(equipment.DefaultItems.begin(), equipment.DefaultItems.end());
    for (const CatalogItemRecord& item : SharedEconomyUtils::LoadBuiltInCatalog()) {
        // The insertion reports false for an id that is already there, so this catches duplicates.
        EXPECT_TRUE(ids.insert(item.ItemId).second) << item.ItemId;
        if (const std::string upgrade = SharedEconomyUtils::GetUpgrade(item); !upgrade.empty()) named.insert(upgrade);
        if (item.Bundle) named.insert(item.Bundle->BundledItems.begin(), item.Bundle->BundledItems.end());
    }
    EXPECT_THAT(named, IsSubsetOf(ids));
}

TEST(Catalog, TheCharacterClassOutranksABundleWhichOutranksAContainer) {
    // The first two rows fit two types each and show which wins. "ChaRacter" shows that the case
    // of the class does not matter, a null bundle counts as none, and an item with no bundle,
    // container or character class is a plain inventory item.
    for (const auto& [json, type] : std::initializer_list<std::pair<std::string, CatalogItemType>>{
             {R"({"ItemClass": "ChaRacter", "Container": {}})", CatalogItemType::Character},
             {R"({"Bundle": {}, "Container": {}})", CatalogItemType::Bundle},
             {R"({"Bundle": null, "Container": {}})", CatalogItemType::Container},
             {R"({"ItemClass": "Emote"})", CatalogItemType::InventoryItem}}) {
        EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(ParseRecord<CatalogItemRecord>(json)), type) << json;
    }
}

TEST(DailyRewardEvents, APlayerHasEachEventOnceAndOneAtATime) {
    using namespace DailyRewardEventUtils;
    const auto titleData = HalvexTitleData::CreateFromJson(
        R"({"DailyRewardEvents": [{"ID": "first", "Days": [{"Amount": 5}, {"Amount": 7}]}, {"ID": "second"}]})");
    const DateTime now = *DateTime::Parse("2030-01-31T10:00:00Z");
    ReadOnlyPlayerData player;

    // The lines below dereference the active event, which is null when there is none, so the test
    // must stop here if nothing started.
    ASSERT_TRUE(StartNewDailyRewardEvent(titleData, player, now));
    EXPECT_EQ(GetPlayerActiveDailyRewardEvent(player)->StartDate, now);
    EXPECT_EQ(GetPlayerActiveDailyRewardEvent(player)->Days.at(1).Reward.Amount, 7);
    // The first event is still running, so a second one may not start.
    EXPECT_FALSE(StartNewDailyRewardEvent(titleData, player, now));

    // Completing an event makes room for the next. "first" is not given again, so "second"
    // follows.
    GetPlayerActiveDailyRewardEvent(player)->Completed = true;
    ASSERT_TRUE(StartNewDailyRewardEvent(titleData, player, now));
    EXPECT_EQ(GetPlayerActiveDailyRewardEvent(player)->DailyRewardEventID, "second");

    // Expiring ends an event just as completing does. Both events are now used up, so none is
    // available and none is active.
    GetPlayerActiveDailyRewardEvent(player)->Expired = true;
    EXPECT_FALSE(IsNewDailyRewardEventAvailable(titleData, player));
    EXPECT_EQ(GetPlayerActiveDailyRewardEvent(player), nullptr);
}

TEST(SharedMail, ReadingAndClaimingGoByTheMessagesId) {
    const auto titleData =
        HalvexTitleData::CreateFromJson(R"({"Mail": {"Messages": [{"UID": "news"}, {"UID": "gift", "Gifts": [{}]}]}})");
    EXPECT_THAT(SharedMailUtils::GetUnreadMail(titleData, {.ReadMailMessages = {"news"}}),
                testing::ElementsAre(testing::Field(&HTDMailMessage::UID, "gift")));

    ReadOnlyPlayerData player;
    for (const HTDMailMessage& message : titleData.Mail.Messages) {
        EXPECT_FALSE(SharedMailUtils::IsMessageGiftClaimed(message, player));
        // Both messages are marked, but "news" has no gifts and so never counts as claimed.
        SharedMailUtils::MarkMessageGiftClaimed(message, player);
        EXPECT_EQ(SharedMailUtils::IsMessageGiftClaimed(message, player), message.UID == "gift");
    }
}

TEST(ItemInstances, AreWrittenWithEveryKeyInItsOrder) {
    // The whole string is compared, so a key that is added, dropped or moved fails here. Unset
    // fields are written as null rather than left out, while the unit price is written as 0.
    EXPECT_EQ(ToJson(OpenContainerDTO{{{.ItemId = "pinata-tier1", .RemainingUses = 3}}}).Compact(),
              R"({"GrantedItems":[{"Annotation":null,"BundleContents":null,"BundleParent":null,"CatalogVersion":null,)"
              R"("CustomData":null,"DisplayName":null,"Expiration":null,"ItemClass":null,"ItemId":"pinata-tier1",)"
              R"("ItemInstanceId":null,"PurchaseDate":null,"RemainingUses":3,"UnitCurrency":null,"UnitPrice":0,)"
              R"("UsesIncrementedBy":null}]})");
}

TEST(PlayerTexts, ANameShowsSomethingAndNeitherHidesNorTurnsTheTextAroundIt) {
    const std::string unreadable[] = {
        // Hidden
        "Ow\0ls"s,
        "Ow\x1Bls",
        "Ow\x7Fls",
        "Ow\u0085ls",
        // Turning what follows around
        "x\u202Agnp.exe",
        "x\u202Bgnp.exe",
        "x\u202Cgnp.exe",
        "x\u202Dgnp.exe",
        "x\u202Egnp.exe",
        "x\u2066gnp.exe",
        "x\u2067gnp.exe",
        "x\u2068gnp.exe",
        "x\u2069gnp.exe",
        // Showing nothing
        "",
        " \u00A0\u3000",
        "\u200B\u200C\u200D\u200E\u200F",
        "\u2060\u2061\u2062\u2063\u2064",
        "\uFEFF",
        "\u3164\u3164\u3164",
        "\u115F\u1160\uFFA0",
        "\u180E\u034F\u00AD\u061C\u17B4",
        "\uFE00\uFE0F",
        "\U000E0100\U000E0041\U0001BCA0\U0001D173",
        "\u2800\u2800",
    };
    // The names in the second group show letters and are refused all the same, because one turning
    // control is enough. Those in the last group are refused because nothing in them can be seen.
    for (const std::string& name : unreadable) EXPECT_FALSE(IsShowableName(name)) << name;

    // Invisible characters are allowed as long as something else shows: a filler before "Ann", a
    // zero-width space inside "Zoe" or a right-to-left mark after Arabic letters.
    const char* readable[] = {"Zoë 日本", "Owls\u00A0🦉", "سارة\u200F", "\u3164Ann", "Zo\u200Be", "e\u0301", "अनु"};
    for (const char* name : readable) EXPECT_TRUE(IsShowableName(name)) << name;
}

TEST(PlayerTexts, OnlyANameLosesTheControlsThatTurnTheTextAround) {
    // The same kinds of characters fare differently by place. A name loses U+202E, U+2066 and
    // U+0085, a line loses U+0085 but keeps U+202E, and chat also keeps its line break and tab.
    EXPECT_EQ(WithoutControlCharacters("x\u202Egnp\u2066.exe\u0085", TextPlace::Name), "xgnp.exe");
    EXPECT_EQ(WithoutControlCharacters("x\u202Egnp\u0085", TextPlace::Line), "x\u202Egnp");
    EXPECT_EQ(WithoutControlCharacters("Run\n\u2067with\tus", TextPlace::Chat), "Run\n\u2067with\tus");
}

}  // namespace
}  // namespace Halvex
