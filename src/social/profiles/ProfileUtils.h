#pragma once

#include <optional>
#include <string>

#include "shared/api/AccountRecords.h"
#include "social/friends/FriendStatus.h"

/// Reads what the backend's friend list carries in its tags.
namespace Halvex::ProfileUtils {

bool HasTitleIDTag(const ProfileModel& profile);
/// The player's title player id.
std::optional<std::string> GetTitleAccountID(const ProfileModel& profile);
FriendStatus GetFriendStatus(const FriendEntry& entry);

}  // namespace Halvex::ProfileUtils
