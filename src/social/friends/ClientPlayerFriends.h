#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "online/backend/HalvexError.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class ProfileService;

/// The local player's friends, friend requests and blocked players. Every id here is a master player id. The lists
/// change, and the other player is signalled, only once the backend has agreed.
class ClientPlayerFriends : public Owner {
public:
    using Failure = Action<const HalvexError&>;

    void Init(ProfileService& profileService);

    const OrderedMap<std::string, SharedProfile>& Friends() const { return _friends; }
    /// Those who asked this player.
    const std::vector<SharedProfile>& UnconfirmedFriends() const { return _unconfirmedFriends; }
    /// Those whom this player asked.
    const std::vector<SharedProfile>& PendingFriends() const { return _pendingFriends; }
    const std::vector<std::string>& BlockedPlayerIDs() const { return _blockedPlayerIDs; }
    bool GotInitialRequest() const { return _gotInitialRequest; }

    bool HasFriends() const { return !_friends.empty(); }
    bool HasUnconfirmedFriends() const { return !_unconfirmedFriends.empty(); }
    bool HasPendingFriends() const { return !_pendingFriends.empty(); }
    int TotalFriends() const { return static_cast<int>(_friends.size()); }
    int UnconfirmedFriendCount() const { return static_cast<int>(_unconfirmedFriends.size()); }
    int PendingFriendCount() const { return static_cast<int>(_pendingFriends.size()); }
    /// Those whom `PlayerFriend::OnlineNow` finds online.
    int OnlineFriends() const;
    bool IsPendingFriend(const HalvexProfile& profile) const;
    bool IsUnconfirmedFriend(const HalvexProfile& profile) const;

    /// Rebuilds the lists; after a failure they are as they were. A refresh that overtakes another answers the callers
    /// of both.
    void Refresh(bool checkReferrals, Action<> onSuccess = {}, Action<BackendErrorCode> onFailure = {});
    Routine RefreshAndWait(bool checkReferrals, Action<> onSuccess = {}, Action<BackendErrorCode> onFailure = {});
    /// Until the next refresh.
    void ClearFriends() { _friends.clear(); }
    void ProcessReadOnlyData(const std::map<std::string, std::string>& readOnlyUserData);

    void SendFriendRequest(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void AddRefereeAsFriend(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void AcceptFriendInvite(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void RejectFriendRequest(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void RemoveFriend(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void RetractFriendInvite(const std::string& friendID, Action<> onSuccess, Failure onFailure);
    void RemoveBlockedUserFromLists(const HalvexProfile& profile);

    Event<> OnFriendsRefreshed;

private:
    struct RefreshCaller {
        bool CheckReferrals = false;
        Action<> OnSuccess;
        Action<BackendErrorCode> OnFailure;
    };

    void FetchFriendsList();
    void ProcessFriendsList(const std::vector<FriendEntry>& entries);
    void FileProfiles(const std::vector<FriendEntry>& entries, const std::vector<SharedProfile>& profiles);
    void FinishRefresh();
    void FailRefresh(const HalvexError& error);

    bool IsFull() const;
    void Call(std::string function, const std::string& friendID, std::function<void()> apply, Action<> onSuccess,
              Failure onFailure);

    Ref<ProfileService> _profileService;
    OrderedMap<std::string, SharedProfile> _friends;
    std::vector<SharedProfile> _unconfirmedFriends;
    std::vector<SharedProfile> _pendingFriends;
    std::vector<std::string> _blockedPlayerIDs;
    bool _gotInitialRequest = false;

    std::vector<RefreshCaller> _refreshCallers;
    /// Owns the callbacks of the latest refresh: replacing it silences the one before.
    std::unique_ptr<Owner> _refresh;
};

/// The account service's friend list. Throws while there is none.
ClientPlayerFriends& LocalFriends();

}  // namespace Halvex
