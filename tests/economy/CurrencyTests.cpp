/*
 * Follows currency from the award to the counter on screen, and the pieces that show it: flying
 * coins, a single coin and the reward box. An award changes the stored balance at once, while the
 * counter catches up when the coins land, so the tests read State() for the first and the
 * counter's text for the second. Timing matters throughout, as checks fall before, during or after
 * a flight.
 */
#include "content/screens/RewardPieces.h"
#include "core/Service.h"
#include "economy/currency/CurrencyDisplay.h"
#include "economy/currency/CurrencyService.h"
#include "economy/currency/CurrencyVFX.h"
#include "economy/currency/DooberCoin.h"
#include "economy/rewards/RewardBox.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

// Being an Owner lets the fixture hand itself over along with a callback, as the single coin's
// test does.
class CurrencyTest : public GameTest, public Owner {
protected:
    static CurrencyService& Currencies() { return *Service<CurrencyService>::Get(); }
    static SceneObject& CanvasObject() { return Service<UIService>::Get()->Object(); }

    static size_t CoinsInFlight() {
        size_t coins = 0;
        // Awards can overlap, so the particles of all flights under the canvas are added up.
        for (CurrencyVFX* flight : CanvasObject().GetAllInChildren<CurrencyVFX>()) {
            coins += flight->Object().Get<ParticleSystem>()->Particles().size();
        }
        return coins;
    }

    // A counter that is not on screen makes value() throw, so a missing one can't be taken for an
    // empty text.
    std::string Counter(const std::string& currency) { return Find(currency + "Balance").value().Text; }
};

TEST_F(CurrencyTest, CoinsFlyToTheCounterWhichEndsOnTheExactBalance) {
    Launch();
    int balance = 0;
    // The number of coins grows with the award but has bounds: even 0 sends one coin, 100 sends
    // 10, and 255 sends 20 and not 25.
    for (const auto& [award, coins] : {std::pair{0, 1u}, {5, 1u}, {100, 10u}, {255, 20u}}) {
        Currencies().AwardCurrency(CurrencyType::SC, award, {0, -2, 0});
        EXPECT_EQ(State().SoftCurrency, balance + award);
        // After 0.9 seconds the coins are still in the air and the counter shows the old balance.
        // After another 1.2 they have landed.
        RunSeconds(0.9);
        EXPECT_EQ(CoinsInFlight(), coins);
        EXPECT_EQ(Counter("SC"), std::to_string(balance));

        RunSeconds(1.2);
        balance += award;
        EXPECT_EQ(Counter("SC"), std::to_string(balance));
    }
    EXPECT_EQ(Counter("HC"), "0");
}

TEST_F(CurrencyTest, TheCounterKeepsUpWithAwardsThatComeEarlyOverlapOrLandWhileItIsHidden) {
    // Two frames bring up the service but not yet the counter, so this award has to be picked up
    // when the counter appears.
    RunFrames(2);
    Currencies().AwardCurrency(CurrencyType::HC, 7, {});
    Launch();
    EXPECT_EQ(Counter("HC"), "7");

    Currencies().AwardCurrency(CurrencyType::HC, 255, {});
    // Three frames are far less than a flight, so the next award overlaps this one. The expected
    // sum is 7 + 255 + 33 = 295, and the unknown currency adds nothing.
    RunFrames(3);
    Currencies().AwardCurrency(CurrencyType::HC, 33, {});
    Currencies().AwardCurrency(CurrencyType::Unknown, 1, {});
    Service<UIService>::Get()->CurrencyDisplay()->Hide();
    RunSeconds(3);
    Service<UIService>::Get()->CurrencyDisplay()->Show();
    EXPECT_EQ(Counter("HC"), "295");

    // HC is absent from these balances. It keeps its 295 and is logged, and is not set to 0.
    Currencies().Refresh({{"SC", 12}});
    EXPECT_EQ(Counter("SC"), "12");
    EXPECT_EQ(State().HardCurrency, 295);
    EXPECT_TRUE(Logged.Has("No currency found using key 'HC'"));
}

TEST_F(CurrencyTest, ASingleCoinArrivesAndSwitchesItselfOff) {
    Launch();
    DooberCoin& coin = CanvasObject().Scene().AddChild("Coin").Add<DooberCoin>();
    bool arrived = false;
    // The callback writes to a local variable, so the coin has to arrive before the test ends,
    // which the wait below sees to.
    coin.Doober({}, {1, 4, 0}, 0.005f, {this, [&] { arrived = true; }});
    EXPECT_TRUE(coin.Doobering());

    ASSERT_TRUE(RunUntil([&] { return arrived; }, 2.2));
    EXPECT_EQ(coin.Object().Position(), Vec3(1, 4, 0));
    EXPECT_FALSE(coin.Doobering() || coin.Object().IsActive());
}

TEST_F(CurrencyTest, ARewardBoxSaysWhatItsRewardAndModeCallFor) {
    using enum RewardBox::Mode;
    const TitleDataReward coins{.IsCurrency = true, .CurrencyType = CurrencyType::SC, .Amount = 25};
    const auto item = [](const char* id, int amount) { return TitleDataReward{.Amount = amount, .CatalogItemID = id}; };
    // The columns are reward, claimed, mode and the text shown. A pinata shows its amount unless
    // that is 0, a character shows none, and an emote gives its kind in Detailed mode only.
    // Claimed coins lose their amount in all three modes.
    const std::tuple<TitleDataReward, bool, RewardBox::Mode, std::string> cases[] = {
        {coins, false, Simple, "25"},
        {coins, true, Simple, ""},
        {coins, true, Detailed, "Claimed"},
        {coins, true, Hidden, "?"},
        {item("pinata-tier1", 3), false, Detailed, "3"},
        {item("pinata-tier1", 0), false, Detailed, ""},
        {item("character-cat", 3), false, Detailed, ""},
        {item("emote-wave", 1), false, Detailed, "Emote"},
        {item("emote-wave", 1), false, Simple, ""},
    };
    Launch();
    SceneObject& object = *RewardSlot().AddTo(CanvasObject());
    RewardBox& box = *object.Get<RewardBox>();
    for (const auto& [reward, claimed, mode, expected] : cases) {
        // One box goes through all cases, so text left over from the previous reward would turn up
        // in the joined string.
        box.Init(reward, claimed, mode);
        std::string shown;
        for (const Text* text : object.GetAllInChildren<Text>()) shown += text->Value();
        EXPECT_EQ(shown, expected) << ToJson(reward).Compact();
    }

    // An item the catalog doesn't know switches the whole box off. This comes last, as the box is
    // inactive from here on.
    box.Init(item("retired", 1), false, Detailed);
    EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace Halvex
