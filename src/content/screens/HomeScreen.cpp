/*
 * Builds the main menu: player card, side buttons, level title, container strip, steering hint and
 * play button. Layout places these parts against the edges of the screen, and helpers build the
 * larger ones. Some helpers take just the wiring because they only bind, while those with buttons
 * take the view model, whose methods the presses call.
 */
#include "content/screens/HomeScreen.h"

#include "content/kit/AvatarPiece.h"
#include "content/kit/Kit.h"
#include "content/screens/PinataScreens.h"
#include "economy/pinatas/ContainerInventoryUI.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Text.h"
#include "gameplay/presentation/MoveHand.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/menu/MainMenuViewModel.h"
#include "ui/widgets/TextEffects.h"

namespace Halvex {
namespace {

using namespace Kit;

Piece PlayerCard(MainMenuViewModelFields& fields) {
    // The chip starts at 70 and pads its text by 112, so the name begins at 182, clear of the
    // avatar's width of 150. The avatar comes later in the stack and covers the start of the chip.
    return Stack({
        Chip({Heading("", 40).MaxWidth(232).Bind(fields._displayNameText)})
            .Padding({112, 14, 26, 14})
            .At(Align::Left, {70, 0})
            .Floating(),
        Avatar(150).Bind(fields._avatarDisplay),
    });
}

Piece SideButton(std::string name, const std::string& icon) {
    return SlabButton(std::move(name), Theme::Paper, {Icon(icon, 104)}).Padding(0).Size(144, 152);
}

// Each button is bound as well as connected, so the view model can reach the button itself and not
// just receive its presses.
Piece SideButtons(MainMenuViewModel& screen) {
    auto& fields = screen.Wiring();
    return Column({
        SideButton("Settings", "gear")
            .OnPress(screen, &MainMenuViewModel::OnSettingsPressed)
            .Bind(fields._settingsButton),
        SideButton("DailyRewards", "gift")
            .OnPress(screen, &MainMenuViewModel::OnDailyRewardPressed)
            .Bind(fields._dailyRewardsButton),
        SideButton("Mail", "mail")
            .OnPress(screen, &MainMenuViewModel::OnDevMessagesPressed)
            .Bind(fields._devMessagesButton),
        SideButton("Store", "store").OnPress(screen, &MainMenuViewModel::OnStorePressed).Bind(fields._storeButton),
    });
}

Piece SteeringHint(MainMenuViewModelFields& fields) {
    // A push takes the fingertip from the track up to the arrow.
    const Piece hand = Stack({Icon("hand", 130).At(Align::Center, {12, -52})})
                           .With<MoveHand>({._speed = 2.4f, ._pushHeight = 60})
                           .Bind(fields._moveHand);
    // The strip that holds the hand is 320 wide on a track of 500, which leaves 180 for the arrows
    // at the two ends.
    const Piece track = Stack({
        Icon("back", 40).At(Align::Left, {10, 0}),
        Icon("next", 40).At(Align::Right, {-10, 0}),
        Stack({hand}).Size(320, 1),
    });
    // Shown only where a push up drives a puck.
    const Piece pushUp = Icon("arrow-up", 110).Named("PushUp").Hidden().Bind(fields._pushUpArrow);
    return Column({Heading(Term("drag-to-steer"), 44), pushUp, track.Backed(Theme::Glass, Theme::Round).Size(500, 60)})
        .Gap(10)
        .Width(800);
}

Piece PlayButton(MainMenuViewModel& screen) {
    const Piece button = SlabButton("Play", Theme::Green, {Icon("play", 84), Heading(Term("play"), 96)});
    return button.Gap(28)
        .Size(620, 200)
        .With<Shine>()
        .With<TextScaleWave>({._speed = 3, ._amount = 0.02f})
        .OnPress(screen, &MainMenuViewModel::OnPlayPressed);
}

Piece Layout(MainMenuViewModel& screen) {
    auto& fields = screen.Wiring();
    return Stack({
        PlayerCard(fields).At(Align::TopLeft, {30, -24}),
        SideButtons(screen).At(Align::TopRight, {-30, -Theme::TopBarHeight - 20}),
        Heading("", 128).MaxWidth(680).At(Align::Top, {0, -230}).Bind(fields._levelText),
        ContainerStrip().At(Align::Top, {0, -410}).Bind(fields._containerInventory),
        SteeringHint(fields).At(Align::Bottom, {0, 560}),
        PlayButton(screen).At(Align::Bottom, {0, 260}).Pivot(Align::Bottom),
    });
}

}  // namespace

void BuildMainMenuScene(SceneObject& scene) {
    AddScreens(scene, {Screen<MainMenuViewModel>(Layout)});
}

}  // namespace Halvex
