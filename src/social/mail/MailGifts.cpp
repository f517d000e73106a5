/*
 * Claims a mail's gifts through a backend call that answers with a set of claimed mail ids.
 */
#include "social/mail/MailGifts.h"

#include <set>

#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/HTDMail.h"

namespace Halvex {

void MailGifts::ClaimGiftsRemote(const HTDMailMessage& message, Action<> onSuccess,
                                 Action<const HalvexError&> onFailure) const {
    const auto onClaimed = [onSuccess](const std::set<std::string>& claimedMailIDs) {
        // Stored before onSuccess runs, so that a caller who redraws there already finds the gift
        // claimed through IsGiftClaimed.
        LocalPlayer().ClientReadOnlyPlayerData().UpdateClaimedMailGifts(claimedMailIDs);
        onSuccess();
    };
    const CloudCall call{.Name = "MailClaimGift", .Arguments = {{"mailID", message.UID}}, .WithTitleDataVersion = true};
    call.SendAndParse<std::set<std::string>>({this, onClaimed}, std::move(onFailure));
}

}  // namespace Halvex
