/*
 * Derives a friend's online state from their friend entry: the last login seeds a last-seen time,
 * and a friend counts as online while that time is recent enough.
 */
#include "social/friends/PlayerFriend.h"

#include <fmt/format.h>

#include "core/time/DateTimeUtils.h"
#include "core/time/TimeService.h"
#include "shared/SharedGameConsts.h"
#include "social/profiles/ProfileUtils.h"

namespace Halvex {

// The later members read _friendInfo because entry has been moved from, which relies on
// _friendInfo being declared first.
PlayerFriend::PlayerFriend(FriendEntry entry)
    : _friendInfo(std::move(entry)),
      _friendStatus(ProfileUtils::GetFriendStatus(_friendInfo)),
      _lastSeenOnline(_friendInfo.Profile.LastLogin.value_or(DateTime())) {}

void PlayerFriend::SetOnlineNow() {
    _lastSeenOnline = TimeService::TimeNow();
}

bool PlayerFriend::OnlineNow() const {
    // A gap of exactly the limit still counts as online.
    return TimeService::TimeNow() - _lastSeenOnline <= std::chrono::minutes(SharedGameConsts::MINS_UNTIL_OFFLINE);
}

// Uses the recorded login, so SetOnlineNow does not change this text.
std::string PlayerFriend::LastOnlineFormatted() const {
    const std::optional<DateTime>& lastLogin = _friendInfo.Profile.LastLogin;
    return fmt::format("Seen: {0}",
                       lastLogin ? DateTimeUtils::GetPrettyDateLocalized(*lastLogin).value_or("") : "Unknown");
}

}  // namespace Halvex
