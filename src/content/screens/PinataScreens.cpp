/*
 * Lays out the screens for smashing and upgrading pinatas, and the strip of container buttons.
 * Each layout function receives the component it serves and binds its pieces to the fields in that
 * component's `Wiring`; presses travel the other way, into the component's methods.
 * `BuildPinataScreens` adds the screens to a scene, while `ContainerStrip` returns a piece for
 * another layout to place.
 */
#include "content/screens/PinataScreens.h"

#include "content/kit/Looks.h"
#include "content/pinatas/PinataStage.h"
#include "content/screens/RewardPieces.h"
#include "economy/pinatas/ContainerInventoryUI.h"
#include "economy/pinatas/OpenContainerButton.h"
#include "economy/pinatas/PinataUpgradeOptionViewModel.h"
#include "economy/pinatas/PinataUpgradeViewModel.h"
#include "economy/pinatas/PinataViewModel.h"
#include "economy/rewards/RewardBox.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {
namespace {

using namespace Kit;

// The strip repeats one button piece this many times, and each copy is bound to the same
// `_containerButtons` field.
constexpr int StripButtons = 4;
constexpr int RewardSlots = 4;

/// A blow lands as the finger comes down, and does not wait for it to lift.
Piece Strikable(const Piece& piece, PinataViewModel& screen) {
    // The handler runs at each change of state, so the check picks out the change to `Pressed`;
    // without it, letting go would strike as well. The lambda holds the button and the screen by
    // reference, so both must outlive the subscription.
    return piece.Do([&screen](SceneObject& object) {
        Button& button = object.Add<Button>();
        button.OnStateChanged.Subscribe(&screen, [&] {
            if (button.State() == ButtonState::Pressed) screen.OnRenderTextureTouch();
        });
    });
}

Piece StageWindow(PinataViewModel& screen) {
    // The stage is inset by the border and the frame is larger by twice the border, so the picture
    // keeps exactly `PinataStageSize`. The stage's corner radius is smaller by the same 14, which
    // keeps the inner corners parallel to the outer ones.
    constexpr float Border = 14;
    auto& fields = screen.Wiring();
    const Piece stage = Picture(Sprite(PinataStageTexture()), Theme::PanelRadius - Border).Named("Stage").Fill(Border);
    // The hand and its words share one stack, which is bound as `_handImage`, so hiding that
    // object takes the words away too.
    const Piece invitation = Stack({
        Icon("hand", 200).At(Align::Center, {190, -210}).With<Bob>({._reach = {-18, 26}, ._period = 0.7f}),
        Heading(Term("pinata-tap"), 68).Height(100).AlongBottom(40),
    });
    const Piece frame = Stack({
        Strikable(stage, screen).Bind(fields._renderTexture),
        invitation.Named("Hand").Fill().Bind(fields._handImage),
        StarBurst(7, 0.9f).Bind(fields._hitVFX),
        CloseButton().OnPress(screen, &Popup::Hide).At(Align::TopRight, {24, 24}).Bind(fields._closeButton),
    });
    return frame.Raised(Theme::Paper, Theme::PanelRadius)
        .Size(PinataStageSize.x + 2 * Border, PinataStageSize.y + 2 * Border);
}

Piece SmashScreen(PinataViewModel& screen) {
    auto& fields = screen.Wiring();
    // The template is a fresh slot without a binding; the four slots in the row below are the ones
    // that belong to `_rewardBoxes`.
    fields._rewardBoxPrefab = RewardSlot().AsTemplate();
    // The shine is added switched off, unlike the one on the upgrade button in `UpgradeOffer`.
    const Piece claim = TextButton("Claim", Term("claim")).FontSize(64).Size(560, 164).WithDisabled<Shine>();
    const Piece page = Column({
        StageWindow(screen),
        Row(Pieces(RewardSlots, RewardSlot().Bind(fields._rewardBoxes))).Height(224),
        claim.OnPress(screen, &PinataViewModel::OnClaimRewards).Bind(fields._claimButton),
    });
    // Its parts stand apart, and the home screen would show between them.
    return PopupOver(screen, page.Gap(56).At(Align::Center, {0, -40})).Tint(Theme::Scrim.WithAlpha(0.96f));
}

Piece UpgradeOffer(PinataUpgradeOptionViewModel& offer) {
    auto& fields = offer.Wiring();
    const Piece arrow = Icon("next", 96).Tint(Theme::Green).With<Bob>({._reach = {10, 0}, ._period = 0.9f});
    // The rays are 500 wide in a box of 380, so they reach past it without taking more room in the
    // row.
    const Piece prize = Stack({Rays(Theme::Yellow, 500), Picture().Size(340).Bind(fields._upgradedIcon)}).Size(380);
    // The empty braces stand where other popups pass a close button, so the layout offers two ways
    // on: upgrade or decline.
    return PopupFrame(
        offer, Heading(Term("pinata-upgrade-title")), {},
        {
            Row({Picture().Size(250).Bind(fields._originalIcon), Stack({arrow}).Size(110), prize}).Height(440),
            Paragraph(Term("pinata-upgrade-offer")),
            TextButton("Upgrade", Term("pinata-upgrade"))
                .With<Shine>()
                .OnPress(offer, &PinataUpgradeOptionViewModel::OnUpgradePinata),
            TextButton("Decline", Term("pinata-smash-now"), Theme::Blue)
                .OnPress(offer, &PinataUpgradeOptionViewModel::DeclineUpgrade),
        },
        Theme::Purple);
}

Piece UpgradeShow(PinataUpgradeViewModel& screen) {
    // The image starts with an empty sprite and is bound as `_renderImage`. It covers the window
    // and blocks the pointer, so presses do not reach what lies behind the show.
    const auto coverWindow = [](SceneObject& object) {
        object.Add<Image>(Sprite(), ImageStyle{.Fit = ImageFit::Stretch, .BlocksPointer = true, .CoversWindow = true});
    };
    return Stack({Piece("Stage", coverWindow).Fill().Bind(screen.Wiring()._renderImage)});
}

Piece ContainerButton(OpenContainerButton& button) {
    auto& fields = button.Wiring();
    const Piece face = Stack({
        Picture().Size(168).At(Align::Center, {0, 10}).Bind(fields._icon),
        Heading("", 46).Named("Count").At(Align::BottomRight, {-10, 0}).Bind(fields._countText),
    });
    return Pressable("Container", face.Raised(Theme::Paper, Theme::CardRadius).Size(176))
        .OnPress(button, &OpenContainerButton::OnPressed);
}

}  // namespace

void BuildPinataScreens(SceneObject& scene) {
    AddScreens(scene, {Screen<PinataViewModel>(SmashScreen), Screen<PinataUpgradeOptionViewModel>(UpgradeOffer),
                       Screen<PinataUpgradeViewModel>(UpgradeShow)});
}

Piece ContainerStrip() {
    return Compose<ContainerInventoryUI>([](ContainerInventoryUI& strip) {
        return Row(
            Pieces(StripButtons, Compose<OpenContainerButton>(ContainerButton).Bind(strip.Wiring()._containerButtons)));
    });
}

}  // namespace Halvex
