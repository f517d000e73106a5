/*
 * Reads a player's account id and friend status out of the tags on backend records.
 */
#include "social/profiles/ProfileUtils.h"

#include <algorithm>

#include "base/Text.h"
#include "shared/social/FriendTags.h"

namespace Halvex {

bool ProfileUtils::HasTitleIDTag(const ProfileModel& profile) {
    return !profile.Tags.empty();
}

std::optional<std::string> ProfileUtils::GetTitleAccountID(const ProfileModel& profile) {
    // Calling front() on an empty list is undefined, so a profile without tags ends here.
    if (!HasTitleIDTag(profile)) return std::nullopt;
    return ReplaceAll(profile.Tags.front(), FriendTags::TitlePrefix(profile.TitleId), "");
}

// Pending wins if an entry carries both tags, and an entry with neither counts as a full friend.
FriendStatus ProfileUtils::GetFriendStatus(const FriendEntry& entry) {
    if (std::ranges::count(entry.Tags, FriendTags::Pending) > 0) return FriendStatus::Pending;
    if (std::ranges::count(entry.Tags, FriendTags::Unconfirmed) > 0) return FriendStatus::Unconfirmed;
    return FriendStatus::Friend;
}

}  // namespace Halvex
