#pragma once

#include <map>
#include <set>
#include <string>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// The player's record that the game itself writes.
struct PlayerData {
    std::string TitleDataVersion;
    std::set<std::string> ReadMailMessages;
    std::map<std::string, int> ReadChatMessages;
    std::set<std::string> TutorialProgress;
    HALVEX_JSON_FIELDS(TitleDataVersion, ReadMailMessages, ReadChatMessages, TutorialProgress)
};

}  // namespace Halvex::inline ClientServerShared
