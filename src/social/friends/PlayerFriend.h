#pragma once

#include <optional>
#include <string>

#include "shared/api/AccountRecords.h"
#include "shared/api/ReferralApi.h"
#include "social/friends/FriendStatus.h"

namespace Halvex {

/// What the friend list knows of a player, hung on their profile. Every refresh builds it anew.
class PlayerFriend {
public:
    explicit PlayerFriend(FriendEntry entry);

    const FriendEntry& FriendInfo() const { return _friendInfo; }
    Halvex::FriendStatus FriendStatus() const { return _friendStatus; }
    void UpdateFriendStatus(Halvex::FriendStatus status) { _friendStatus = status; }

    DateTime LastSeenOnline() const { return _lastSeenOnline; }
    void UpdateLastSeenTime(DateTime time) { _lastSeenOnline = time; }
    void SetOnlineNow();
    bool OnlineNow() const;
    std::string LastOnlineFormatted() const;

    /// They came to the game through the local player's invite link.
    bool IsReferedByPlayer() const { return _referalUser.has_value(); }
    const std::optional<ReferralUser>& ReferalUser() const { return _referalUser; }
    void SetAsReferedByPlayer(ReferralUser user) { _referalUser = std::move(user); }

private:
    FriendEntry _friendInfo;
    Halvex::FriendStatus _friendStatus;
    DateTime _lastSeenOnline;
    std::optional<ReferralUser> _referalUser;
};

}  // namespace Halvex
