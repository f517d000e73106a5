/*
 * Opens pinatas in a running game and checks the swing on the rope, the boxes for the rewards and
 * the refusal to open what cannot be opened. Some tests open the screen directly with a container
 * and a list of items, another goes through the manager. Stage() dereferences the current
 * environment, so it is used only after the screen was opened and some time has passed.
 */
#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/pinatas/PinataEnvironment.h"
#include "economy/pinatas/PinataObject.h"
#include "economy/pinatas/PinataViewModel.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/cameras/BasicCamera.h"
#include "support/GameTest.h"
#include "support/StoredInventory.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

using testing::Contains;

class PinataTest : public GameTest {
protected:
    static PinataEnvironment& Stage() { return *PinataEnvironment::Current(); }

    static Asset<CatalogContainerConfig> Container(const char* id) {
        return CatalogCast<CatalogContainerConfig>(Service<EconomyService>::Get()->GetItemConfig(id));
    }
};

TEST_F(PinataTest, ItStaysOnItsRopeAndInViewUnderTheFastestBlows) {
    Launch();
    OpenScreen<PinataViewModel>(Container("pinata-tier1"), std::vector<SharedItem>{});
    RunSeconds(3);
    PinataObject& pinata = *Stage().ActivePinataObject();
    // More health than there are blows, so that the pinata lasts through the loop.
    pinata.Init(100);
    const Vec3 anchor = pinata.RopeAnchor()->Object().Position();
    // Measured after three seconds of rest. The loop allows a fifth more: a rope of 2 may stretch
    // to just under 2.4.
    const float ropeLength = glm::distance(pinata.PinataBody()->Position(), anchor);
    float furthestSwing = 0;
    for (int blow = 0; blow < 40; ++blow) {
        EXPECT_TRUE(Stage().HitPinata({0.25f, 0.45f}));
        RunFrames(8);
        const Vec3 body = pinata.PinataBody()->Position();
        const Vec3 seen = Stage().PinataSmashCamera()->Camera().WorldToViewport(body);
        EXPECT_LT(glm::distance(body, anchor), ropeLength * 1.2f);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
        furthestSwing = std::max(furthestSwing, body.z - anchor.z);
    }
    // Without this, a pinata that hardly moves would pass the checks above.
    EXPECT_GT(furthestSwing, 1);

    EXPECT_FALSE(Stage().HitPinata({4, 0.5f}));
    // Forty hits took one point each, 100 - 40 = 60, and the miss took none.
    EXPECT_EQ(pinata.Health(), 60);
}

TEST_F(PinataTest, EveryRewardGetsABoxAndClosingAtOnceLosesNone) {
    Launch();
    CatalogContainerConfig config = *Container("pinata-tier4");
    config.Container->VirtualCurrencyContents.Set("Stars", 3);
    const auto cat = LocalPlayer().ClientInventory().CharactersInventory().Get("character-cat");
    OpenScreen<PinataViewModel>(MakeAsset(config), std::vector(8, cat));
    RunSeconds(1);
    // Eight items and the two known currencies make ten boxes. "Stars" cannot be converted and
    // gets none.
    EXPECT_THAT(Texts("PinataViewModel"), Contains("?").Times(10));
    EXPECT_TRUE(Logged.Has("Could not convert currency 'Stars' into an enum"));

    // With one point of health left, a single tap is enough.
    Stage().ActivePinataObject()->Init(1);
    Tap("Stage");
    Tap("Claim");
    TapAt(Find("Close")->Center());
    RunSeconds(1.5);
    EXPECT_FALSE(ShowsScreen("PinataViewModel"));
    EXPECT_EQ(State().SoftCurrency, 1000);
    EXPECT_EQ(State().HardCurrency, 15);
}

TEST_F(PinataTest, WhatCannotBeOpenedSaysSoAndLeavesNoSpinner) {
    SetPreference("inventory", StoredInventory({{"pinata-tier4", 1}}));
    Launch();
    PinataManager& pinatas = Service<EconomyService>::Get()->PinataManager();
    pinatas.TryOpenPinata(LocalPlayer().ClientInventory().CharactersInventory().Get("character-cat"));
    EXPECT_TRUE(Logged.Has("not a pinata is passed in 'character-cat'"));

    // The pointer keeps the item alive after its only use is consumed, so the manager receives
    // something that is no longer owned.
    const SharedItem spent = OwnedContainers().Get("pinata-tier4");
    OwnedContainers().ConsumeItem(spent->ID, 1);
    pinatas.TryOpenPinata(spent);
    EXPECT_TRUE(Shows("InventoryItemNotFound"));
    Tap("OK");
    EXPECT_FALSE(ShowsScreen("PinataViewModel"));
}

}  // namespace
}  // namespace Halvex
