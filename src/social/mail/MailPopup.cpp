/*
 * Lists the mails that have not expired each time the popup is shown, reusing the rows of earlier
 * showings, and has the unread mail counted again when it is disabled.
 */
#include "social/mail/MailPopup.h"

#include "core/Service.h"
#include "core/time/TimeService.h"
#include "core/titledata/TitleDataService.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollView.h"
#include "social/mail/MailMessageBox.h"
#include "social/messaging/SeenService.h"

namespace Halvex {

bool MailPopup::HasMailExpired(const HTDMailMessage& message) {
    // A mail that expires at this very moment is still listed.
    return message.TimeExpires.Time < TimeService::TimeNow();
}

void MailPopup::OnShowPopup() {
    Popup::OnShowPopup();

    const Asset<HalvexTitleData> titleData = TitleDataService::HalvexTitleData();
    size_t kept = 0;
    for (const HTDMailMessage& message : titleData->Mail.Messages) {
        if (HasMailExpired(message)) continue;
        // A row is created only when the existing ones are used up: with two rows and three
        // current mails, the third mail adds one. With one current mail, the second row is
        // switched off below.
        if (kept == _messageBoxes.size()) {
            _messageBoxes.push_back(
                _messageBoxTemplate.Instantiate(_scrollRect->Content().Object()).Get<MailMessageBox>());
        }
        _messageBoxes[kept++]->Init(message);
    }
    for (size_t i = 0; i < _messageBoxes.size(); ++i) _messageBoxes[i]->Object().SetActive(i < kept);

    _scrollRect->Object().SetActive(kept > 0);
    _emptyMailArea->SetActive(kept == 0);
}

void MailPopup::OnDisable() {
    // Start-up switches every screen off as it gathers them, before anyone has looked at the mail.
    const Ref<SeenService> seen = Service<SeenService>::Get();
    // Without rows no mail has been listed yet, so there is nothing to recount.
    if (seen && !_messageBoxes.empty()) seen->CalculateUnreadMail();
}

}  // namespace Halvex
