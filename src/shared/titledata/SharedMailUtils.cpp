/*
 * Relates the title data's mail to what one player has read and claimed, using the message UID as
 * the link.
 */
#include "shared/titledata/SharedMailUtils.h"

#include "shared/player/PlayerData.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex::inline ClientServerShared {

std::vector<HTDMailMessage> SharedMailUtils::GetUnreadMail(const HalvexTitleData& titleData,
                                                           const PlayerData& playerData) {
    // Holds copies, so the result stays usable after the title data is replaced.
    std::vector<HTDMailMessage> unread;
    for (const HTDMailMessage& message : titleData.Mail.Messages) {
        if (!playerData.ReadMailMessages.contains(message.UID)) unread.push_back(message);
    }
    return unread;
}

bool SharedMailUtils::IsMessageGiftClaimed(const HTDMailMessage& message, const ReadOnlyPlayerData& readOnlyData) {
    return !message.Gifts.empty() && readOnlyData.ClaimedMailGifts.contains(message.UID);
}

// Only records the claim; paying out the gifts is up to the caller. The test for gifts mirrors the
// one in IsMessageGiftClaimed, so no UID is stored for a message that could never count as
// claimed.
void SharedMailUtils::MarkMessageGiftClaimed(const HTDMailMessage& message, ReadOnlyPlayerData& readOnlyData) {
    if (!message.Gifts.empty()) readOnlyData.ClaimedMailGifts.insert(message.UID);
}

bool SharedMailUtils::IsMessageViewable(const HTDMailMessage& /*message*/) {
    return true;
}

}  // namespace Halvex::inline ClientServerShared
