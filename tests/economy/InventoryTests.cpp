/*
 * Checks what the player owns from two sides: as read from stored preferences, and as changed by
 * calls to a backend. The first group writes a JSON list to a preference before the launch, acts
 * on the inventory and looks at what it holds and stores. The second waits until the game is
 * online, then makes one remote call at a time and reads how it ended. Both gather the ends of
 * operations as strings in one list, so that a test can compare their order and number as well as
 * their kind.
 */
#include "base/Text.h"
#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/currency/CurrencyService.h"
#include "economy/daily/DailyRewardsService.h"
#include "engine/device/Preferences.h"
#include "support/OnlineTest.h"
#include "support/StoredInventory.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ClientInventory& Inventory() {
    return LocalPlayer().ClientInventory();
}

/// Writes down how operations end.
struct Outcomes : Owner {
    Action<> Done() {
        return {this, [this] { Seen.emplace_back("done"); }};
    }
    IInventory::Upgraded Upgraded() {
        return {this, [this](const std::string& id) { Seen.push_back(id); }};
    }
    IInventory::Unlocked Unlocked() {
        // Only the number is kept. An unlock that yields nothing therefore reads "0 items", which
        // still differs from no answer at all.
        return {this, [this](const std::vector<SharedItem>& items) {
                    Seen.push_back(fmt::format("{} items", items.size()));
                }};
    }
    IInventory::Failure Failed() {
        return {this, [this](const HalvexError& error) { Seen.push_back(error.PrettyErrorCode()); }};
    }

    std::vector<std::string> Seen;
};

// Inherits the callbacks, so a test passes Upgraded() or Failed() directly and compares Seen
// afterwards.
class InventoryTest : public GameTest, protected Outcomes {};

TEST_F(InventoryTest, SortsAStoredListIntoItsPartsAndStoresItAgainAsItCame) {
    // Two entries share the id pinata-tier2 with 3 and 2 uses. An entry with {} has no count, and
    // "retired" has no config in the catalog.
    const std::string stored = StoredInventory(
        {{"pinata-tier2", 3}, {"character-dino", {}}, {"retired", 1}, {"pinata-tier1", {}}, {"pinata-tier2", 2}});
    SetPreference("inventory", stored);
    Launch();

    // The two entries of pinata-tier2 merge into one container, which makes two with pinata-tier1.
    // This check has to end the test when it fails, since front() of an empty list is undefined.
    ASSERT_EQ(OwnedContainers().GetAll().size(), 2u);
    EXPECT_EQ(OwnedContainers().GetAll().front()->ID, "pinata-tier2");
    EXPECT_EQ(CountOf("pinata-tier2"), 5);
    EXPECT_TRUE(Inventory().CharactersInventory().Owns("character-dino"));
    EXPECT_TRUE(Logged.Has("NULL config for item retired"));

    // Saving gives back all five entries, with pinata-tier2 still in two parts and the unknown
    // item included. Both sides are parsed, so spacing does not matter.
    Inventory().SaveLocally();
    EXPECT_EQ(Json::Parse(Preferences::Get().GetString("inventory")), Json::Parse(stored));
}

TEST_F(InventoryTest, ADamagedListIsKeptAsideAndTheDefaultItemsAreGrantedWithoutBeingStored) {
    // The first text breaks off, the second is an object instead of a list, and the third has a
    // word where a number belongs.
    for (const std::string damaged : {"[{", R"({"ItemId": 1})", R"([{"RemainingUses": "many"}])"}) {
        SetPreference("inventory", damaged);
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetString("inventory-damaged"), damaged);
        EXPECT_EQ(Preferences::Get().GetString("inventory"), "[]");
        EXPECT_TRUE(Inventory().OwnsItem("character-knight"));
        EXPECT_FALSE(Inventory().IsMissingDefaultItems());
    }
}

TEST_F(InventoryTest, OnlyAnOwnedCharacterCanBeEquipped) {
    Launch();
    IInventory& characters = Inventory().CharactersInventory();
    characters.Equip("character-dino");
    EXPECT_EQ(characters.GetEquipedItems().at(0)->ID, "character-knight");

    // A second grant adds to the uses of the item: 1 + 2 gives the 3 expected below.
    Inventory().GrantItemLocally("character-dino", 1);
    Inventory().GrantItemLocally("character-dino", 2);
    characters.Equip("character-dino");
    EXPECT_EQ(characters.GetEquipedItems().at(0)->ItemInstance->RemainingUses, 3);

    // The choice outlives the relaunch but the local grant does not, as nothing here saved the
    // inventory. The stored id then names a character that is not owned, and nothing counts as
    // equipped, not even the knight.
    Relaunch();
    EXPECT_EQ(LocalPlayer().ClientEntityData().Data().EquipedCharacter, "character-dino");
    EXPECT_THAT(Inventory().CharactersInventory().GetEquipedItems(), IsEmpty());
}

TEST_F(InventoryTest, ContainersRunOutUnlessTheyAreNotCounted) {
    SetPreference("inventory", StoredInventory({{"pinata-tier1", 1}, {"pinata-tier2", 3}, {"pinata-tier3", {}}}));
    Launch();
    // One use is taken from each: tier1 falls to 0 and is gone, tier2 goes from 3 to 2, tier3 has
    // no count to lower, and tier4 was never owned, so that consuming it must do nothing.
    for (const char* id : {"pinata-tier1", "pinata-tier2", "pinata-tier3", "pinata-tier4"})
        OwnedContainers().ConsumeItem(id, 1);

    EXPECT_FALSE(Inventory().OwnsItem("pinata-tier1"));
    EXPECT_EQ(CountOf("pinata-tier2"), 2);
    EXPECT_EQ(CountOf("pinata-tier3"), std::nullopt);

    // Both failures arrive before the calls return, since Seen is compared without a frame in
    // between.
    OwnedContainers().Unlock("pinata-tier1", Unlocked(), Failed());
    OwnedContainers().Upgrade("pinata-tier1", Upgraded(), Failed());
    EXPECT_THAT(Seen, ElementsAre("hc-InventoryItemNotFound", "hc-InventoryItemNotFound"));
}

TEST_F(InventoryTest, TheNextRefreshDeliversAnUpgradeOnce) {
    SetPreference("inventory", StoredInventory({{"pinata-tier1", 1}}));
    Launch();
    // The old container goes at once, while the new one is neither listed nor reported before a
    // refresh.
    OwnedContainers().Upgrade("pinata-tier1", Upgraded(), Failed());
    EXPECT_THAT(OwnedContainers().GetAll(), IsEmpty());

    // The first refresh reports the new container ahead of its own end. The second adds just its
    // "done", and the count stays at 1.
    Inventory().RefreshInventory(Done(), Failed());
    Inventory().RefreshInventory(Done(), Failed());
    EXPECT_THAT(Seen, ElementsAre("pinata-tier2", "done", "done"));
    EXPECT_EQ(CountOf("pinata-tier2"), 1);
}

class BackendEconomyTest : public OnlineTest {
protected:
    void SetUp() override {
        Launch();
        // A fatal failure in SetUp skips the body of the test, so no remote call is made from a
        // game that is not online.
        ASSERT_TRUE(Await([&] { return State().Online; }));
    }

    // Waits for the first end, then takes everything gathered and leaves the list empty for the
    // next call. A call that has ended twice by then gives "done and done", which matches no
    // expectation.
    std::string NextOutcome() {
        if (!Await([&] { return !Ends.Seen.empty(); })) return "no answer";
        return Join(std::exchange(Ends.Seen, {}), " and ");
    }

    Outcomes Ends;
};

TEST_F(BackendEconomyTest, ContainersAreUpgradedAndUnlockedAtTheBackend) {
    ASSERT_EQ(CountOf("pinata-tier1"), 1);
    ClientInventoryContainersRemote& remote = OwnedContainers().Remote;
    remote.UpgradeContainerRemote("pinata-tier1", Ends.Upgraded(), Ends.Failed());
    EXPECT_EQ(NextOutcome(), "pinata-tier2");
    // This is the id of a container given to the call for characters. The backend refuses it, and
    // the log shows that the request went out under its own name.
    Inventory().CharactersInventory().Remote.UpgradeCharacterRemote("pinata-tier4", Ends.Upgraded(), Ends.Failed());
    EXPECT_EQ(NextOutcome(), "hc-ContainerCannotBeUpgraded");
    EXPECT_TRUE(Logged.Has("CloudRequest: UpgradeCharacter"));

    Inventory().RefreshInventory(Ends.Done(), Ends.Failed());
    EXPECT_EQ(NextOutcome(), "done");
    EXPECT_EQ(CountOf("pinata-tier1"), 0);
    EXPECT_THAT(Preferences::Get().GetString("inventory"), testing::HasSubstr("pinata-tier2"));

    remote.UnlockContainerRemote("pinata-tier2", Ends.Unlocked(), Ends.Failed());
    EXPECT_EQ(NextOutcome(), "0 items");
    // The first unlock used up the container, so the same call now has to fail.
    remote.UnlockContainerRemote("pinata-tier2", Ends.Unlocked(), Ends.Failed());
    EXPECT_THAT(NextOutcome(), testing::StartsWith("pf-"));

    Relaunch();
    ASSERT_TRUE(Await([&] { return State().Online; }));
    EXPECT_EQ(State().SoftCurrency, 150);
    // The label may follow the balance some frames later, so its text is awaited instead of
    // compared at once.
    EXPECT_TRUE(RunUntil([&] { return Find("SCBalance")->Text == "150"; }));
}

TEST_F(BackendEconomyTest, EveryOtherCallAnswersOnce) {
    Inventory().Remote().GrantDefaultItemsRemote(Ends.Done(), Ends.Failed());
    EXPECT_EQ(NextOutcome(), "done");
    Service<EconomyService>::Get()->OneOffRewards().ClaimOneOffReward(OneOffRewardType::Facebook, Ends.Done(),
                                                                      Ends.Failed());
    EXPECT_EQ(NextOutcome(), "pf-NothingLinked");

    ClientReadOnlyPlayerData& record = LocalPlayer().ClientReadOnlyPlayerData();
    // Cleared so that the count starts at zero: the first call adds one event, the second fails
    // and must leave the size at 1.
    record.Data().DailyRewardEvents.clear();
    for (const char* expected : {"done", "pf-NotFound"}) {
        RunRoutine(*this, Service<DailyRewardsService>::Get()->Remote().StartNewAvailableDailyRewardEvent(
                              record, Ends.Done(), Ends.Failed()));
        EXPECT_EQ(NextOutcome(), expected);
        EXPECT_EQ(record.Data().DailyRewardEvents.size(), 1u);
    }

    // This comes last because the calls above need a server that answers.
    Server.Kill();
    Inventory().RefreshInventory(Ends.Done(), Ends.Failed());
    EXPECT_THAT(NextOutcome(), testing::StartsWith("pf-"));
    EXPECT_TRUE(Logged.Has("Could Not Refresh the inventory: "));
}

TEST_F(BackendEconomyTest, AnEventThatStartsAfterItsRecordIsGoneFailsTheCall) {
    auto record = std::make_unique<ClientReadOnlyPlayerData>();
    RunRoutine(*this, Service<DailyRewardsService>::Get()->Remote().StartNewAvailableDailyRewardEvent(
                          *record, Ends.Done(), Ends.Failed()));
    // The record is destroyed while the call is under way. The call must still end, and with an
    // error instead of "done".
    record.reset();
    EXPECT_EQ(NextOutcome(), "hc-Unknown");
}

}  // namespace
}  // namespace Halvex
