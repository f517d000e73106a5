/*
 * Shows one mail as a row and opens it in a popup, which is given Refresh as a callback so that
 * the row can update its read and claimed look.
 */
#include "social/mail/MailMessageBox.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/mail/ViewMailPopup.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void MailMessageBox::Init(const HTDMailMessage& message) {
    // Must precede Refresh, whose value() throws while no mail is stored.
    _htdMailMessage = message;
    ShowMail(message, RewardBox::Mode::Simple);
    Refresh();
}

void MailMessageBox::Refresh() {
    const HTDMailMessage& message = _htdMailMessage.value();
    const bool read = LocalPlayer().ClientPlayerData().Data().ReadMailMessages.contains(message.UID);
    _newMailBadge->SetActive(!read);
    _background->SetTint(read ? _readColor : _unreadColor);

    // The claimed look is only added here, not taken back; Init gets fresh boxes from ShowMail.
    if (!IsGiftClaimed(message)) return;
    for (const Ref<RewardBox>& box : _rewardBoxes) box->SetVisualsClaimed();
}

void MailMessageBox::OnOpenPressed() {
    if (!_htdMailMessage) return Log::Error("The _htdMailMessage  is null");
    OpenScreen<ViewMailPopup>(*_htdMailMessage, Action<>(this, &MailMessageBox::Refresh));
    PlaySound("OpenMessage");
}

}  // namespace Halvex
