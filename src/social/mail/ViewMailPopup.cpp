/*
 * Shows a single mail with its banner and rewards, records it as read and claims its gifts. Show
 * keeps a copy of the message, and the banner download and the claim both work from that copy. A
 * claim goes to the economy service first; its success callback then disables the button and
 * starts the routine that pays out the reward boxes one by one.
 */
#include "social/mail/ViewMailPopup.h"

#include "core/util/CanvasExtensions.h"
#include "economy/catalog/EconomyService.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "online/Hosted.h"
#include "online/PictureDownload.h"
#include "online/player/ClientPlayerInfo.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

constexpr int LowestBanner = 150;
constexpr int HighestBanner = 400;
constexpr float BannerTimeoutSeconds = 10;
constexpr float Semitone = 0.0594f;

}  // namespace

void ViewMailPopup::Show(const HTDMailMessage& message, Action<> onClose) {
    Popup::Show();
    _message = message;
    _onClose = std::move(onClose);

    ShowMail(message, RewardBox::Mode::Detailed);
    _claimButton->SetInteractable(!IsGiftClaimed(message));
    FetchBanner();

    ClientPlayerData& playerData = LocalPlayer().ClientPlayerData();
    playerData.Data().ReadMailMessages.insert(message.UID);
    playerData.Save();
    // Comes after FetchBanner, which may have switched the banner area on or off or changed its
    // height.
    _bannerArea->LayOutNow();
}

void ViewMailPopup::FetchBanner() {
    // Replacing the owner ends the request of the mail shown before. It happens ahead of the early
    // return, so a mail without a banner drops an older download too.
    const Owner& request = _bannerRequest.emplace();
    _bannerArea->Object().SetActive(_message.ShowBanner && !_message.BannerURL.empty());
    if (!_bannerArea->Object().IsActiveSelf()) return;

    // A mail that asks for 90 gets 150, and one that asks for 1000 gets 400.
    _bannerArea->SetHeight(static_cast<float>(std::clamp(_message.BannerHeight, LowestBanner, HighestBanner)));
    // Hidden until ShowBanner has the new picture, or the previous mail's would stand here
    // meanwhile.
    _bannerImage->Object().SetActive(false);
    Log::Filtered(NetworkLog, "Getting the mail banner from {}", _message.BannerURL);
    DownloadPicture(_message.BannerURL, BannerTimeoutSeconds,
                    {&request, [this](std::shared_ptr<Texture> picture) { ShowBanner(std::move(picture)); }}, {});
}

void ViewMailPopup::ShowBanner(std::shared_ptr<Texture> picture) {
    // The height follows from the width that the image had, so that must be the one it is going to have.
    AnchoredRect& rect = _bannerImage->Rectangle();
    rect.SetWidth(_bannerArea->Size().x);
    CanvasExtensions::StretchToParent(rect, Vec2(picture->Width(), picture->Height()));

    // The picture is moved away here, so its size has to be read before.
    _bannerImage->SetSprite(std::move(picture));
    _bannerImage->Object().SetActive(true);
    _bannerImage->SetAlpha(0);
    TweenAlpha(*_bannerImage, 1, 0.25f);
}

void ViewMailPopup::OnClaimGiftPressed() {
    // A failure leaves the claim button as it was, so the player can try again.
    const auto onFailure = [](const HalvexError& error) {
        Service<UIService>::Get()->HideSpinner();
        Service<UIService>::Get()->ShowErrorPopup("Error", error.ToString());
    };
    Service<UIService>::Get()->ShowSpinner();
    Service<EconomyService>::Get()->MailGifts().ClaimGiftsRemote(_message, {this, &ViewMailPopup::OnGiftsClaimed},
                                                                 {this, onFailure});
    PlaySound("ClaimButton");
}

void ViewMailPopup::OnGiftsClaimed() {
    Service<UIService>::Get()->HideSpinner();
    _claimButton->SetInteractable(false);
    // It goes on if the popup is closed meanwhile: the gifts have been granted, and each must still reach its balance.
    RunRoutine(*this, ClaimRoutine(_rewardBoxes));
    LocalPlayer().ClientInventory().RefreshInventory();
}

// Takes the boxes by value: the routine outlives the call that started it, and its own list stays
// the same across the pauses.
Routine ViewMailPopup::ClaimRoutine(std::vector<Ref<RewardBox>> boxes) {
    for (const Ref<RewardBox>& box : boxes) {
        if (!box || !box->Object().IsActiveSelf()) continue;
        box->Claim();
        PlaySound("RewardBoxVFX", _pitch);
        // The step is added, not multiplied: from 1, three boxes sound at 1, 1.0594 and 1.1188.
        _pitch += Semitone;
        // Once the popup is hidden, the remaining boxes are claimed without pauses.
        if (Showing()) co_await Seconds(0.25f);
    }
}

void ViewMailPopup::OnClosePressed() {
    _onClose();
    Hide();
}

}  // namespace Halvex
