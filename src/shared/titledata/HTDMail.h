/*
 * Describes the mail in the title data; which messages a player has read or claimed is kept in
 * that player's own data, by UID.
 */
#pragma once

#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "shared/titledata/HTDTranslatedText.h"
#include "shared/titledata/TitleDataReward.h"

namespace Halvex::inline ClientServerShared {

struct HTDDateTime {
    // A fresh record holds the moment of its construction, so an expiry that is never set is
    // already reached, not unlimited.
    DateTime Time = DateTime::SystemNow();
    HALVEX_JSON_FIELDS(Time)
};

/// A message from the game's operators to every player.
struct HTDMailMessage {
    // Has to be unique: a new message that reuses a UID counts as read for whoever read the
    // earlier one.
    std::string UID;
    HTDTranslatedText Title;
    HTDTranslatedText Message;
    bool ShowBanner = false;
    std::string BannerURL;
    /// In canvas units.
    int BannerHeight = 0;
    HTDDateTime TimeSent;
    HTDDateTime TimeExpires;
    std::vector<TitleDataReward> Gifts;
    HALVEX_JSON_FIELDS(UID, Title, Message, ShowBanner, BannerURL, BannerHeight, TimeSent, TimeExpires, Gifts)
};

struct HTDMail {
    std::vector<HTDMailMessage> Messages;
    HALVEX_JSON_FIELDS(Messages)
};

}  // namespace Halvex::inline ClientServerShared
