/*
 * Plays rewards through a running server and checks what the player holds afterwards: mail gifts,
 * containers, default equipment, daily events and the Facebook reward. A test that needs its own
 * title data hands an edit to `Serve`, then sends requests as Ann or Bob and compares balances and
 * item counts. Those counts include what a new player starts with, such as one `pinata-tier1`, and
 * the steps within a test build on each other, so their order matters.
 */
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {
namespace {

using testing::Pair;
using enum BackendErrorCode;

const TitleDataReward Coins{true, CurrencyType::SC, 100};
const TitleDataReward Gems{true, CurrencyType::HC, 3};

TitleDataReward Item(const std::string& id, int amount = 1) {
    return {.Amount = amount, .CatalogItemID = id};
}

// A negative `daysLeft` puts the expiry in the past: -1 gives a message that ran out a day ago.
HTDMailMessage Mail(const std::string& id, std::vector<TitleDataReward> gifts, int daysLeft = 1) {
    return {.UID = id, .TimeExpires = {DateTime::SystemNow() + std::chrono::days(daysLeft)}, .Gifts = std::move(gifts)};
}

class ServerRewards : public ServerTest {
protected:
    // Starts from the built-in title data at each call, so an edit from an earlier call is not
    // carried over.
    void Serve(const std::function<void(HalvexTitleData&)>& edit) {
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        edit(titleData);
        Server.ServeTitleData(titleData);
    }

    // Counts the uses left on the first matching entry. An item without a use count counts as 1,
    // and one she lacks as 0.
    int AnnOwns(const std::string& itemId) {
        for (const ItemInstanceRecord& item : Ann.Call(Api::GetInventory()).Items) {
            if (item.ItemId == itemId) return item.RemainingUses.value_or(1);
        }
        return 0;
    }
};

TEST_F(ServerRewards, TwentyRacingClaimsOfOneGiftPayOnce) {
    Serve([](HalvexTitleData& data) { data.Mail.Messages = {Mail("gift", {Coins, Gems, Item("pinata-tier1", 2)})}; });
    std::vector<RemotePlayer> logins;
    // The logins share Ann's device ID, so twenty clients compete for one player's gift, each from
    // a thread of its own.
    for (int i = 0; i < 20; ++i) logins.emplace_back(Server.Url(), Ann.DeviceId);

    EXPECT_EQ(Race(20, [&](int i) { return logins[i].Try("MailClaimGift", {{"mailID", "gift"}}).Success; }), 1);
    EXPECT_THAT(BalancesOf(Ann), ElementsAre(Pair("HC", 3), Pair("SC", 100)));
    // One from the start and two from the gift make 3; a second payment would make 5.
    EXPECT_EQ(AnnOwns("pinata-tier1"), 3);
    EXPECT_EQ(Bob.Try("MailClaimGift", {{"mailID", "gift"}}).HardCurrencyAwarded, 3);
}

TEST_F(ServerRewards, AGiftIsPaidWholeOrNotAtAll) {
    Serve([](HalvexTitleData& data) {
        data.Mail.Messages = {Mail("a", {Gems}), Mail("b", {Item("bundle-starter")}), Mail("empty", {}),
                              Mail("expired", {Coins}, -1), Mail("broken", {Coins, Item("no-such-item")})};
    });
    // The order counts: the first claim of `a` pays, so that the second finds it claimed. `broken`
    // lists its coins before the item that the catalog lacks, so a gift paid piece by piece would
    // leave 100 SC behind.
    const std::pair<std::string, std::string> claims[] = {
        {"a", "ok"},
        {"a", "MailGiftAlreadyClaimed"},
        {"empty", "MailNoGiftToClaim"},
        {"expired", "MailNoGiftToClaim"},
        {"unknown", "MailNoGiftToClaim"},
        {"broken", "CatalogItemNotFound"},
    };
    for (const auto& [id, outcome] : claims)
        EXPECT_EQ(Outcome(Ann.Try("MailClaimGift", {{"mailID", id}})), outcome) << id;
    EXPECT_THAT(BalancesOf(Ann), ElementsAre(Pair("HC", 3), Pair("SC", 0)));

    // The answer names the gifts claimed so far, `a` from above among them, and none of the
    // refused ones.
    EXPECT_EQ(Ann.Run("MailClaimGift", {{"mailID", "b"}}), R"(["a","b"])");
    EXPECT_EQ(AnnOwns("emote-wave"), 1);
    // SC stood at 0 before this claim, so these coins come out of the bundle.
    EXPECT_GT(BalancesOf(Ann).at("SC"), 0);
}

TEST_F(ServerRewards, AContainerIsUsedUpByAnUpgradeOrAnUnlock) {
    EXPECT_EQ(Ann.Run("UpgradeContainer", {{"containerID", "pinata-tier1"}}), "pinata-tier2");
    // The upgrade above used up her one `pinata-tier1`, so the same request now finds none.
    const std::pair<std::string, std::string> upgrades[] = {{"pinata-tier1", "InventoryItemNotFound"},
                                                            {"pinata-tier4", "ContainerCannotBeUpgraded"},
                                                            {"no-such-item", "CatalogItemNotFound"}};
    for (const auto& [id, outcome] : upgrades)
        EXPECT_EQ(Outcome(Ann.Try("UpgradeContainer", {{"containerID", id}})), outcome);

    const Api::Possessions granted = Ann.Call(Api::UnlockContainer{"pinata-tier2"});
    EXPECT_GT(granted.Currencies.at("SC"), 0);
    for (const char* id : {"pinata-tier2", "character-knight"})
        EXPECT_EQ(Ann.RefusalOf(Api::UnlockContainer{id}), NotFound);
    // She had no currency before, so her whole balance equals what the one unlock reported. A
    // refused unlock that paid all the same would show here.
    EXPECT_EQ(BalancesOf(Ann), granted.Currencies);
    EXPECT_EQ(AnnOwns("pinata-tier4"), 1);
}

TEST_F(ServerRewards, DefaultEquipmentFillsOnlyTheGaps) {
    Serve([](HalvexTitleData& data) { data.Equipment.DefaultItems = {"pinata-tier1", "character-dino"}; });
    Ann.Run("GrantDefaultEquipment");
    EXPECT_EQ(AnnOwns("character-dino"), 1);
    // She had one already, so the count stays at 1 rather than rising to 2.
    EXPECT_EQ(AnnOwns("pinata-tier1"), 1);
}

TEST_F(ServerRewards, OneDailyRewardEventRunsAtATime) {
    const auto data = ParseRecord<ReadOnlyPlayerData>(Ann.Run("StartNewAvailableDailyRewardEvent"));
    EXPECT_TRUE(data.InitizedRemotely);
    EXPECT_EQ(data.DailyRewardEvents.at(0).DailyRewardEventID,
              HalvexTitleData::LoadBuiltIn().DailyRewardEvents.at(0).ID);
    EXPECT_EQ(Outcome(Ann.Try("StartNewAvailableDailyRewardEvent")), "NotFound");
}

TEST_F(ServerRewards, LinkingFacebookPaysOnce) {
    const RemotePlayer::Arguments reward{{"rewardType", "Facebook"}};
    EXPECT_EQ(Outcome(Ann.Try("CheckRewardClaimState", reward)), "NothingLinked");
    Ann.Call(Api::LinkFacebook{TokenOf(IdentityProvider::Facebook, "Ann")});
    // Asked once an account is linked, so that the refusal is about the type and not about a
    // missing link.
    EXPECT_EQ(Outcome(Ann.Try("CheckRewardClaimState", {{"rewardType", "Other"}})), "InvalidParams");
    EXPECT_EQ(Outcome(Ann.Try("CheckRewardClaimState", reward)), "ok");

    // Another Facebook identity takes the place of the first, and the reward still counts as
    // claimed: the claim belongs to the player, not to the identity.
    Ann.Call(Api::LinkFacebook{TokenOf(IdentityProvider::Facebook, "Other"), true});
    EXPECT_EQ(Outcome(Ann.Try("CheckRewardClaimState", reward)), "AlreadyClaimed");
    EXPECT_EQ(BalancesOf(Ann).at("HC"), 5);
}

TEST_F(ServerRewards, ABannerCanBeServedByTheServerItself) {
    // `{server}` has to lead back to this server: fetching the banner's address from the served
    // title data must yield the very bytes of the content file.
    Serve([](HalvexTitleData& data) { data.Mail.Messages = {{.BannerURL = "{server}/files/banner.png"}}; });
    Server.ServeContentFile("banner.png", "pixels");
    const auto served = HalvexTitleData::CreateFromJson(Ann.Call(Api::GetTitleData()).Data.at("development"));
    EXPECT_EQ(ApiClient(Server.Url()).Get(served.Mail.Messages.at(0).BannerURL).Body, "pixels");
}

}  // namespace
}  // namespace Halvex
