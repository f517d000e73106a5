/*
 * Equips characters through the equipment page and follows the choice to the places that show it:
 * the runner, the rig on the page's stage, the avatar on the home screen and the state after a
 * relaunch. The helpers read the live scene objects, so a test compares what is really there with
 * what was tapped. Later tests edit the inventory or the grid's own wiring to reach cases that
 * taps alone do not.
 */
#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "core/startup/SceneNames.h"
#include "economy/catalog/EconomyConfig.h"
#include "economy/inventory/ClientInventory.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/Outfit.h"
#include "online/player/ClientPlayerInfo.h"
#include "support/GameTest.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/equipment/CharacterSelectButton.h"
#include "ui/equipment/CharacterSelectUI.h"
#include "ui/equipment/EquipmentViewModel.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EquipmentJourney : public GameTest {
protected:
    // Asks the runner itself, not the inventory, so a choice that was stored but never put on
    // would show up here.
    static std::string Worn() {
        return Service<PlayerController>::Get()->Character().CharacterOutfit().ActiveOutfit()->ItemId;
    }

    static SceneObject& Stage() { return *Scenes::Get().Find(SceneNames::EquipmentStage); }

    // Lists each outfit found under the stage, so an exact match with one name also proves that
    // the rig before it was removed.
    static std::vector<std::string> OnStage() {
        std::vector<std::string> rigs;
        for (const Outfit* outfit : Stage().GetAllInChildren<Outfit>()) rigs.push_back(outfit->Object().Name());
        return rigs;
    }

    /// Opens the home screen, and gives the pixels of the avatar there.
    std::vector<Pixel> AvatarAtHome() {
        Tap("PlayTab");
        RunSeconds(1);
        const AvatarDisplay& avatar = *Ref(Service<UIService>::Get()->Object().GetInChildren<AvatarDisplay>());
        const auto picture = avatar.Object().FindChild("Portrait")->Get<Image>()->GetSprite().RawTexture();
        // A missing picture gives an empty list, which the test below rejects before it compares.
        if (!picture) return {};
        return {picture->Pixels().Pixels().begin(), picture->Pixels().Pixels().end()};
    }
};

TEST_F(EquipmentJourney, AnEquippedCharacterIsOnTheRunnerInTheAvatarAndBackAfterARelaunch) {
    Launch();
    EXPECT_EQ(Worn(), "character-knight");
    const std::vector<Pixel> knight = AvatarAtHome();

    Tap("EquipmentTab");
    Tap("character-cat");
    // Two picks in a row: the cat's rig must be gone from the stage when the robot's stands there.
    Tap("character-robot");
    EXPECT_EQ(Worn(), "character-robot");
    EXPECT_THAT(OnStage(), ElementsAre("character-robot"));
    EXPECT_TRUE(Shows("Bolt"));
    EXPECT_TRUE(Stage().GetInChildren<Camera>()->IsEnabled());

    const std::vector<Pixel> robot = AvatarAtHome();
    EXPECT_FALSE(robot.empty() || robot == knight);
    // The stage's camera is on while its page is open and off again at home.
    EXPECT_FALSE(Stage().GetInChildren<Camera>()->IsEnabled());

    Relaunch();
    EXPECT_EQ(Worn(), "character-robot");
    EXPECT_TRUE(AvatarAtHome() == robot);
    Tap("EquipmentTab");
    EXPECT_THAT(OnStage(), ElementsAre("character-robot"));
}

TEST_F(EquipmentJourney, EveryCharacterHasACardAndALockedOneOnlyRattles) {
    // The dino's 3 uses give "3/10", the wizard's entry without a count gives "/10", and
    // characters that are not in the list give "0/10".
    SetPreference("inventory", R"([{"ItemId": "character-dino", "RemainingUses": 3}, {"ItemId": "character-wizard"}])");
    Launch();
    Tap("EquipmentTab");
    Tap("character-astronaut");
    EXPECT_THAT(TakeSounds(), Contains("HourGlassWiggle"));
    EXPECT_EQ(Worn(), "character-knight");
    EXPECT_THAT(Texts("EquipmentViewModel"), testing::IsSupersetOf({"3/10", "/10", "0/10", "Locked"}));

    // Goes by the catalogue, so a newly added character fails here if it lacks a card or if its
    // prefab has no Outfit.
    for (const auto& [id, character] : ConfigFinder::Instance()->EconomyConfig()->CatalogCharacters) {
        EXPECT_TRUE(CanTap(id)) << id;
        EXPECT_TRUE(character->Prefab.Instantiate(Stage()).Get<Outfit>()) << id;
    }
}

TEST_F(EquipmentJourney, TheGridHighlightsOneCardAndBearsTooFewOrTooManyOfThem) {
    Launch();
    auto& screen = FindScreen<EquipmentViewModel>()->Wiring();
    CharacterSelectUI& grid = *screen._selectUI;
    // A reference to the grid's own list: the changes below alter the grid itself.
    auto& cards = grid.Wiring()._buttons;
    Tap("EquipmentTab");

    // Equips past the cards, so the grid learns of it only through Refresh.
    LocalPlayer().ClientInventory().CharactersInventory().Equip("character-cat");
    grid.Refresh();
    for (const auto& card : cards) {
        const auto& look = card->Wiring();
        // Compares two truths, so it fails both for a cat without the highlight and for another
        // card with it.
        EXPECT_EQ(look._bgImage->Tint() == look._selectedColor, card->CharacterConfig()->ItemId == "character-cat");
    }

    // One card too many, made by listing the first one twice; Init has to switch the surplus one
    // off.
    cards.push_back(cards.front());
    grid.Init(*screen._characterDisplay);
    EXPECT_FALSE(cards.back()->Object().IsActive());

    // Two cards fewer than there are characters, hence two messages, one for each character left
    // without a card.
    cards.resize(ConfigFinder::Instance()->EconomyConfig()->CatalogCharacters.size() - 2);
    grid.Init(*screen._characterDisplay);
    EXPECT_EQ(Logged.Count("NEEDS FIX! Not enough buttons"), 2);
}

TEST_F(EquipmentJourney, AButtonCaughtBeforeThePageWasEverShownEquipsNothing) {
    Launch();
    const std::string worn = Worn();
    // Found through the object tree, because the tab is not opened in this test and the button has
    // not been set up by a visit.
    Ref(Service<UIService>::Get()->Object().GetInChildren<CharacterSelectButton>())->OnPressed();
    EXPECT_EQ(Worn(), worn);
}

}  // namespace
}  // namespace Halvex
