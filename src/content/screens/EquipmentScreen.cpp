/*
 * Builds the equipment page: a large preview of a character above a grid of character cards.
 * EquipmentPage composes the display and the grid and binds both to the screen's view model, and
 * the grid in turn binds its cards to _buttons. Each card has its own CharacterSelectButton, which
 * holds the colours and icons for its states and receives the presses.
 */
#include "content/screens/EquipmentScreen.h"

#include "content/kit/Kit.h"
#include "content/scenes/PortraitStages.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/equipment/CharacterSelectButton.h"
#include "ui/equipment/CharacterSelectUI.h"
#include "ui/equipment/EquipmentCharacterDisplay.h"
#include "ui/equipment/EquipmentViewModel.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr int Columns = 4;
constexpr int Cards = 8;
constexpr float CardHeight = 280;

Piece StatusBar(CharacterSelectButtonFields& fields) {
    // The icon is 60 wide and centred 26 from the left edge, so it reaches to 26 + 30 = 56, and
    // the texts start at 54 to stay beside it. Both texts fill the same space, as they stand for
    // different states.
    const Insets besideIcon{54, 2, 12, 2};
    const Piece states = Stack({
        Heading(Term("character-locked"), 30).Fill(besideIcon).Bind(fields._lockedText),
        Heading("", 32).Fill(besideIcon).Bind(fields._upgradeText),
        Picture().Size(60).At(Align::Left, {26, 2}).Pivot(Align::Center).Bind(fields._statusIcon),
    });
    return states.Backed(fields._statusBarColor, Theme::Round).Bind(fields._statusBarBG).Height(56);
}

Piece CharacterCard(CharacterSelectButton& button) {
    auto& fields = button.Wiring();
    // Replaces the whole wiring, so it has to come first: StatusBar and the face below read their
    // starting colours from these fields, and a slot set earlier would be reset.
    fields = {._cardsIcon = "icons/cards",
              ._lockedIcon = "icons/lock",
              ._selectedColor = Theme::Blue,
              ._unselectedColor = Theme::Mist,
              ._statusBarColor = Theme::Green,
              ._statusBarLockedColor = Theme::Grey};
    // The greyscale effect is attached but switched off, so it can be turned on later through
    // _greyscaleEffect. One piece fills two slots, the image and its effect.
    const Piece icon = Picture().WithDisabled<Greyscale>().Bind(fields._characterImage).Bind(fields._greyscaleEffect);
    // The picture's bottom inset of 66 leaves room for the status bar, which is 56 high and drawn
    // over it.
    const Piece face = Stack({
        Glow(Colors::White.WithAlpha(0.75f), 40).Fill({38, 42, 38, 100}),
        icon.Fill({14, 12, 14, 66}),
        StatusBar(fields).AlongBottom({12, 14}),
    });
    return Pressable("Character", face.Raised(fields._unselectedColor, Theme::CardRadius).Bind(fields._bgImage))
        .OnPress(button, &CharacterSelectButton::OnPressed);
}

Piece CharacterGrid(CharacterSelectUI& grid) {
    // A single card description is repeated eight times, which gives two rows of four. All copies
    // bind to the same _buttons, so that field gathers the whole grid.
    const Piece card = Compose<CharacterSelectButton>(CharacterCard).Bind(grid.Wiring()._buttons);
    return Panel({Grid(Columns, CardHeight, Pieces(Cards, card))}).Padding({24, 24, 24, 38});
}

Piece Preview(EquipmentCharacterDisplay& display) {
    // The order runs from back to front: rays, glow, character, name. The preview picture comes
    // from EquipmentStagePicture, not from an icon file.
    return Stack({
        Rays(Colors::White.WithAlpha(0.3f), 980),
        Glow(Colors::White.WithAlpha(0.45f), 150).Size(400).Floating(),
        Picture(Sprite(EquipmentStagePicture())).Named("Preview").Fill({0, -50, 0, 92}).Floating(),
        Heading("", 76).Named("CharacterName").Height(96).AlongBottom().Bind(display.Wiring()._characterNameText),
    });
}

Piece EquipmentPage(EquipmentViewModel& screen) {
    auto& fields = screen.Wiring();
    return TabPage(Heading(Term("tab-equipment"), 76),
                   {
                       Compose<EquipmentCharacterDisplay>(Preview).Flex().Bind(fields._characterDisplay),
                       Compose<CharacterSelectUI>(CharacterGrid).Bind(fields._selectUI),
                   },
                   Theme::Purple);
}

}  // namespace

void BuildEquipmentScene(SceneObject& scene) {
    AddScreens(scene, {Screen<EquipmentViewModel>(EquipmentPage)});
}

}  // namespace Halvex
