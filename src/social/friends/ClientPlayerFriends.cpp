/*
 * Keeps the player's friends, received requests and sent requests in three collections, filled
 * from the backend and adjusted locally between refreshes. A refresh reads the friend list, caches
 * the profiles, files them by status, refreshes the messaging channels, checks referrals if a
 * caller asked for it, and then answers the waiting callers. Single changes go through Call, which
 * applies them here once the backend has agreed. Listeners redraw on OnFriendsRefreshed, so the
 * collections have to be up to date before it is raised.
 */
#include "social/friends/ClientPlayerFriends.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/routine/Pending.h"
#include "online/account/ProfileService.h"
#include "online/backend/BackendRequest.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/FacebookManager.h"
#include "shared/SharedGameConsts.h"
#include "shared/api/SocialApi.h"
#include "social/friends/PlayerFriend.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"
#include "social/profiles/ProfileCache.h"
#include "social/profiles/ProfileUtils.h"
#include "social/referrals/ReferralManager.h"

namespace Halvex {
namespace {

auto HasID(std::string masterPlayerID) {
    return [id = std::move(masterPlayerID)](const SharedProfile& profile) { return profile->MasterPlayerID() == id; };
}

MessagingService& Realtime() {
    return *Service<MessagingService>::Get();
}

/// Or a badge would go on counting the request or the messages of someone who is no longer listed.
void RecountUnseen() {
    Service<SeenService>::Get()->RefreshSeenFriendInvites();
    Service<SeenService>::Get()->RecountFriendChats();
}

}  // namespace

ClientPlayerFriends& LocalFriends() {
    return Service<ProfileService>::Get()->ClientPlayerFriends();
}

void ClientPlayerFriends::Init(ProfileService& profileService) {
    // A refresh works through this service, so Init has to come before the first one.
    _profileService = profileService;
}

bool ClientPlayerFriends::IsPendingFriend(const HalvexProfile& profile) const {
    return std::ranges::any_of(_pendingFriends, HasID(profile.MasterPlayerID()));
}

bool ClientPlayerFriends::IsUnconfirmedFriend(const HalvexProfile& profile) const {
    return std::ranges::any_of(_unconfirmedFriends, HasID(profile.MasterPlayerID()));
}

// Each call joins the queue and starts a new fetch, and the newest fetch answers everyone waiting.
// Two calls made before an answer arrives leave two callers in the queue, and the second fetch
// answers both.
void ClientPlayerFriends::Refresh(bool checkReferrals, Action<> onSuccess, Action<BackendErrorCode> onFailure) {
    _refreshCallers.push_back({checkReferrals, std::move(onSuccess), std::move(onFailure)});
    FetchFriendsList();
}

Routine ClientPlayerFriends::RefreshAndWait(bool checkReferrals, Action<> onSuccess,
                                            Action<BackendErrorCode> onFailure) {
    Pending refresh;
    // Both callbacks are wrapped, so the wait ends on failure as well as on success.
    Refresh(checkReferrals, refresh.EndsWith(onSuccess), refresh.EndsWith(onFailure));
    co_await refresh;
}

void ClientPlayerFriends::FetchFriendsList() {
    // Replacing the owner lets go of the callbacks tied to the previous fetch, so an older answer
    // cannot fill the lists after a newer request.
    _refresh = std::make_unique<Owner>();
    const Api::GetFriends request{
        .Profile = {.DisplayName = true,
                    .AvatarUrl = true,
                    .LastLogin = true,
                    .Created = true,
                    .Locations = true,
                    .Tags = true},
        .IncludeSteamFriends = true,
        .IncludeFacebookFriends = _profileService->FacebookManager().IsConnectedWithFacebook()};
    SendToBackend(request, {_refresh.get(), [this](const Api::FriendList& list) { ProcessFriendsList(list.Friends); }},
                  LogReport({_refresh.get(), [this](const HalvexError& error) { FailRefresh(error); }}));
}

void ClientPlayerFriends::ProcessFriendsList(const std::vector<FriendEntry>& entries) {
    std::vector<std::string> titleIDs;
    for (const FriendEntry& entry : entries) {
        // An entry without an ID is logged and left out, and the others are still loaded.
        if (const std::optional<std::string> titleID = ProfileUtils::GetTitleAccountID(entry.Profile)) {
            titleIDs.push_back(*titleID);
        } else {
            Log::Error("No TitleAccountID found for friend");
        }
    }

    // Copies the entries, since the backend's answer may be gone by the time the profiles are
    // cached.
    const auto onProfiles = [this, entries](const std::vector<SharedProfile>& profiles) {
        FileProfiles(entries, profiles);
        Realtime().RefreshChannels();
        // One caller who wants referrals is enough: with two waiting, of whom one asked, the check
        // runs once and both are answered after it.
        if (std::ranges::none_of(_refreshCallers, &RefreshCaller::CheckReferrals)) return FinishRefresh();
        _profileService->ReferalManager().CheckForReferredUsers({_refresh.get(), [this] { FinishRefresh(); }});
    };
    // With nothing to look up, filing an empty result still clears the lists and answers the
    // callers.
    if (titleIDs.empty()) return onProfiles({});
    _profileService->ProfileCache().CacheProfilesRemote(
        titleIDs, {_refresh.get(), onProfiles},
        {_refresh.get(), [this](const HalvexError& error) { FailRefresh(error); }});
}

void ClientPlayerFriends::FileProfiles(const std::vector<FriendEntry>& entries,
                                       const std::vector<SharedProfile>& profiles) {
    // The lists are rebuilt from scratch, so someone who has gone from the backend's list drops
    // out here too.
    _friends.clear();
    _unconfirmedFriends.clear();
    _pendingFriends.clear();

    for (const SharedProfile& profile : profiles) {
        // The profiles were requested by title account ID, but they are paired with their entries
        // by master player ID.
        const auto entry = std::ranges::find(entries, profile->MasterPlayerID(), &FriendEntry::MasterPlayerId);
        if (entry == entries.end()) {
            Log::Error("FriendInfo not found for cached profile, this should never happen!");
            continue;
        }
        // The status read below belongs to the friend data set here, so this has to come first.
        profile->SetFriendData(*entry);
        switch (profile->PlayerFriend()->FriendStatus()) {
            case FriendStatus::Unconfirmed: _unconfirmedFriends.push_back(profile); break;
            case FriendStatus::Pending: _pendingFriends.push_back(profile); break;
            case FriendStatus::Friend: _friends.Set(profile->MasterPlayerID(), profile); break;
        }
    }
}

void ClientPlayerFriends::FinishRefresh() {
    // The queue is emptied before anyone is called, so a callback that asks for another refresh
    // joins a new queue and waits for its own answer.
    const std::vector<RefreshCaller> callers = std::exchange(_refreshCallers, {});
    RecountUnseen();
    OnFriendsRefreshed.Raise();
    for (const RefreshCaller& caller : callers) caller.OnSuccess();
    _gotInitialRequest = true;
}

// Both failures that lead here come before FileProfiles, so the lists keep what they had. An error
// without a backend code is passed on as Unknown.
void ClientPlayerFriends::FailRefresh(const HalvexError& error) {
    for (const RefreshCaller& caller : std::exchange(_refreshCallers, {})) {
        caller.OnFailure(error.BackendErrorCode.value_or(BackendErrorCode::Unknown));
    }
}

void ClientPlayerFriends::ProcessReadOnlyData(const std::map<std::string, std::string>& readOnlyUserData) {
    // Without the key the blocked list stays as it is. With it the list is replaced: "A1,B2"
    // leaves the two entries "A1" and "B2".
    const auto blocked = readOnlyUserData.find(SharedGameConsts::BLOCKED_PLAYERS_KEY);
    if (blocked != readOnlyUserData.end()) _blockedPlayerIDs = Split(blocked->second, ',');
}

void ClientPlayerFriends::SendFriendRequest(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    const auto names = [&friendID](const std::string& entry) { return entry.find(friendID) != std::string::npos; };
    // These three refusals are made locally, before anything is sent, and the first that applies
    // decides the error.
    if (IsFull()) return onFailure(HalvexErrorCode::FriendLimitReached);
    if (friendID == ClientPlayerInfo::MasterPlayerID()) return onFailure(HalvexErrorCode::CannotAddYourselfAsFriend);
    if (std::ranges::any_of(_blockedPlayerIDs, names)) return onFailure(HalvexErrorCode::PlayerOnBlockedList);

    const auto apply = [friendID] { Realtime().MessageSender().NotifyPlayerOfFriendInvite(friendID); };
    Call("SendFriendRequest", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::AddRefereeAsFriend(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    if (IsFull()) return onFailure(HalvexErrorCode::FriendLimitReached);

    const auto apply = [friendID] { Realtime().MessageSender().NotifyPlayerOfReferredFriendAccepted(friendID); };
    Call("AddTwoFriendsOnReferral", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::AcceptFriendInvite(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    const auto apply = [this, friendID] {
        // The request may have left the list while the backend was answering, for instance through
        // a refresh. The move is then skipped, but the channels and the notifications still
        // follow.
        if (const auto request = std::ranges::find_if(_unconfirmedFriends, HasID(friendID));
            request != _unconfirmedFriends.end()) {
            (*request)->PlayerFriend()->UpdateFriendStatus(FriendStatus::Friend);
            // Has to precede the erase, which invalidates the iterator.
            _friends.Set(friendID, *request);
            std::erase_if(_unconfirmedFriends, HasID(friendID));
        }
        // The channel first: a friend's row binds its badge to it as soon as the list is redrawn.
        Realtime().RefreshChannels();
        OnFriendsRefreshed.Raise();
        Realtime().MessageSender().NotifyPlayerOfFriendInviteAccepted(friendID);
        Service<SeenService>::Get()->RefreshSeenFriendInvites();
    };
    Call("AcceptFriendRequest", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::RejectFriendRequest(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    const auto apply = [this, friendID] {
        std::erase_if(_unconfirmedFriends, HasID(friendID));
        OnFriendsRefreshed.Raise();
        Service<SeenService>::Get()->RefreshSeenFriendInvites();
    };
    Call("RejectFriendRequest", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::RemoveFriend(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    const auto apply = [this, friendID] {
        // Goes first, because the channels, the counts and the listeners' redraw should no longer
        // include this friend.
        _friends.Remove(friendID);
        Realtime().MessageSender().NotifyPlayerOfFriendRemoved(friendID);
        Realtime().RefreshChannels();
        RecountUnseen();
        OnFriendsRefreshed.Raise();
    };
    Call("RemoveFriend", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::RetractFriendInvite(const std::string& friendID, Action<> onSuccess, Failure onFailure) {
    const auto apply = [this, friendID] { std::erase_if(_pendingFriends, HasID(friendID)); };
    Call("RetractFriendRequest", friendID, apply, onSuccess, onFailure);
}

void ClientPlayerFriends::RemoveBlockedUserFromLists(const HalvexProfile& profile) {
    // Taken as a copy, because the removals below may release the last hold on the profile.
    const std::string id = profile.MasterPlayerID();
    _blockedPlayerIDs.push_back(id);
    _friends.Remove(id);
    std::erase_if(_pendingFriends, HasID(id));
    std::erase_if(_unconfirmedFriends, HasID(id));
    Realtime().RefreshChannels();
    RecountUnseen();
    OnFriendsRefreshed.Raise();
}

int ClientPlayerFriends::OnlineFriends() const {
    const auto isOnline = [](const auto& entry) {
        const SharedProfile& profile = entry.second;
        // The friend data is checked first, so a profile without any counts as not online.
        return profile->HasFriendData() && profile->PlayerFriend()->OnlineNow();
    };
    return static_cast<int>(std::ranges::count_if(_friends, isOnline));
}

bool ClientPlayerFriends::IsFull() const {
    // Requests in both directions take up places too: if the limit were 50, then 40 friends, 6
    // received requests and 4 sent ones would fill it.
    return TotalFriends() + UnconfirmedFriendCount() + PendingFriendCount() >= SharedGameConsts::MAX_FRIENDS;
}

void ClientPlayerFriends::Call(std::string function, const std::string& friendID, std::function<void()> apply,
                               Action<> onSuccess, Failure onFailure) {
    // Runs only once the backend has agreed, so a refused call changes nothing here. The change is
    // applied before onSuccess, so the caller finds the lists already adjusted.
    const auto onAgreed = [this, apply = std::move(apply), onSuccess] {
        // A refresh under way may have read the list from before this change, and would undo it.
        if (!_refreshCallers.empty()) FetchFriendsList();
        apply();
        onSuccess();
    };
    CloudCall{.Name = std::move(function), .Arguments = {{"friendBackendId", friendID}}}.Send({this, onAgreed},
                                                                                              onFailure);
}

}  // namespace Halvex
