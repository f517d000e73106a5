/*
 * Fills each toast's widgets first and then starts its movement through the overload that takes a
 * distance. Player and feedback toasts use the vertical slide of the base, to which feedback adds
 * a fade, while the network banner replaces it with a horizontal one.
 */
#include "social/notifications/Toasts.h"

#include "engine/localization/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "social/Abridged.h"
#include "social/profiles/HalvexProfile.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {
namespace {

constexpr int LongestMessage = 20;
constexpr float FadeSeconds = 0.3f;

}  // namespace

void PlayerNotification::Show(const NotificationQueueItem& item) {
    // The item must carry a profile, since its name is read without a check.
    _avatarDisplay->Init(item.SenderProfileModel);
    _playerNameText->SetText(AbridgedName(item.SenderProfileModel->DisplayName()));
    Show(LongSlide);
}

void ChatMessageNotification::Show(const NotificationQueueItem& item) {
    _messageText->SetText(Abridged(item.Message, LongestMessage));
    // The qualified name bypasses virtual dispatch; a plain call would come back to this override
    // and recurse.
    PlayerNotification::Show(item);
}

void FeedbackNotification::Show(std::string_view text) {
    _text->SetText(text);
    Show(ShortSlide);
}

void FeedbackNotification::Show(float yDistance) {
    Notification::Show(yDistance);
    _canvasGroup->SetAlpha(0);
    Fade(1);
}

void FeedbackNotification::Hide() {
    // The fade takes 0.3 seconds and the slide 0.5, so the text is gone before the object is
    // switched off.
    Notification::Hide();
    Fade(0);
}

void FeedbackNotification::Fade(float to) {
    // Without this, hiding during the fade-in would leave two tweens pulling the alpha in opposite
    // directions.
    KillTweens(*_canvasGroup);
    TweenAlpha(*_canvasGroup, to, FadeSeconds);
}

void ClipboardNotification::Show() {
    FeedbackNotification::Show(Translate("copiedToClipboard"));
}

void NetworkNotification::Show(NetworkService::ConnectionType connection) {
    // Every status other than `Connected` counts as offline.
    const bool online = connection == NetworkService::ConnectionType::Connected;
    _icon->SetSprite(online ? _onlineSprite : _offlineSprite);
    _background->SetTint(online ? _green : _red);
    Show(LongSlide);
}

void NetworkNotification::Show(float xDistance) {
    // The banner travels from x = 200 to x = 70 when shown with `LongSlide`.
    SlideIn(AtX(HiddenX), AtX(xDistance));
}

void NetworkNotification::Hide() {
    SlideOut(AtX(HiddenX));
}

Vec2 NetworkNotification::AtX(float x) const {
    // Keeps the present height, so that only x changes in a slide.
    return {x, Rectangle().AnchoredPosition().y};
}

}  // namespace Halvex
