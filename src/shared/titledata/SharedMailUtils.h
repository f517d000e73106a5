#pragma once

#include <vector>

namespace Halvex::inline ClientServerShared {

struct HalvexTitleData;
struct HTDMailMessage;
struct PlayerData;
struct ReadOnlyPlayerData;

namespace SharedMailUtils {

/// In the document's order, expired messages included.
std::vector<HTDMailMessage> GetUnreadMail(const HalvexTitleData& titleData, const PlayerData& playerData);
/// A message without gifts never counts as claimed.
bool IsMessageGiftClaimed(const HTDMailMessage& message, const ReadOnlyPlayerData& readOnlyData);
void MarkMessageGiftClaimed(const HTDMailMessage& message, ReadOnlyPlayerData& readOnlyData);
bool IsMessageViewable(const HTDMailMessage& message);

}  // namespace SharedMailUtils

}  // namespace Halvex::inline ClientServerShared
