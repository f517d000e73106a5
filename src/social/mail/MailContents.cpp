/*
 * Fills the widgets of one mail: title and body in the current language, the sending time and a
 * reward box for each gift. It can run again on the same widgets, because the boxes of the earlier
 * mail are removed first.
 */
#include "social/mail/MailContents.h"

#include "core/time/DateTimeUtils.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/SharedMailUtils.h"

namespace Halvex {

void MailContents::ShowMail(const HTDMailMessage& message, RewardBox::Mode mode) {
    const std::string_view language = Localization::Get().CurrentLanguage().Name;
    _titleText->SetText(message.Title.GetTranslation(language));
    _bodyText->SetText(message.Message.GetTranslation(language));
    _timeText->SetText(DateTimeUtils::GetPrettyDateLocalized(message.TimeSent.Time).value_or(""));

    _giftsArea->SetActive(!message.Gifts.empty());
    _rewardBoxHolder->DestroyChildren();
    // Cleared along with the objects, or the vector would still list the destroyed boxes.
    _rewardBoxes.clear();
    for (const TitleDataReward& gift : message.Gifts) {
        _rewardBoxes.push_back(_rewardBoxTemplate.Instantiate(*_rewardBoxHolder).GetInChildren<RewardBox>());
        // Claiming is recorded for the mail as a whole, so its boxes all start in the same state.
        _rewardBoxes.back()->Init(gift, IsGiftClaimed(message), mode);
    }
}

bool IsGiftClaimed(const HTDMailMessage& message) {
    return SharedMailUtils::IsMessageGiftClaimed(message, LocalPlayer().ClientReadOnlyPlayerData().Data());
}

}  // namespace Halvex
