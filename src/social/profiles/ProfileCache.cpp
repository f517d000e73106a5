/*
 * Keeps shared profiles by title player ID and fetches those it lacks. `_profilesProcessing` holds
 * the IDs with a request under way: single and batch fetches mark them before sending and unmark
 * them on success and on failure. A lookup for a marked ID waits instead of sending a second
 * request.
 */
#include "social/profiles/ProfileCache.h"

#include "online/backend/BackendRequest.h"
#include "shared/api/SocialApi.h"

namespace Halvex {

void ProfileCache::AddHalvexProfileToCache(SharedProfile profile) {
    // Replaces an earlier entry with the same ID; whoever holds the old object keeps it, but
    // refreshes through the cache no longer reach it.
    _cache[profile->TitlePlayerID()] = profile;
}

SharedProfile ProfileCache::AddEntityProfileToCache(const EntityProfile& entityProfile) {
    const auto cached = _cache.find(entityProfile.TitlePlayerId);
    const bool wasCached = cached != _cache.end();
    SharedProfile profile = wasCached ? cached->second : CacheAnew(entityProfile);
    // Only a cached object needs this, since a new one was filled by its constructor. Refreshing
    // in place lets all its holders see the change.
    if (wasCached) profile->Refresh(entityProfile);
    Log::Info("Added EntityProfile '{}'({}) to profile cache", profile->DisplayName(), profile->TitlePlayerID());
    return profile;
}

// True means that `onSuccess` has already run. False covers an empty ID, which is only logged, as
// well as a wait or a fetch that answers later.
bool ProfileCache::GetPlayerFromCache(const std::string& titlePlayerID, Action<const SharedProfile&> onSuccess,
                                      Failure onFailure) {
    if (titlePlayerID.empty()) {
        Log::Error("Empty string for titlePlayerID passed into GetPlayerFromCache");
    } else if (_profilesProcessing.contains(titlePlayerID)) {
        // The whole lookup runs again after the wait: it finds the profile if the other request
        // succeeded, and fetches it otherwise. This test precedes the cache lookup, so a cached
        // profile that is being fetched again is waited for too.
        RunRoutine(*this, WaitForAvatarProcessing(titlePlayerID),
                   {this, [=, this] { GetPlayerFromCache(titlePlayerID, onSuccess, onFailure); }});
    } else if (const auto cached = _cache.find(titlePlayerID); cached != _cache.end()) {
        // The callback gets its own copy, which stays valid even if it replaces the cache entry.
        onSuccess(SharedProfile(cached->second));
        return true;
    } else {
        Fetch(titlePlayerID, std::move(onSuccess), std::move(onFailure));
    }
    return false;
}

void ProfileCache::GetEntityProfileRemote(const std::string& playerID, Action<const EntityProfile&> onSuccess,
                                          Failure onFailure) {
    SendToBackend(Api::GetEntityProfile{EntityKey::Player(playerID)}, std::move(onSuccess),
                  LogReport(std::move(onFailure)));
}

void ProfileCache::CacheProfilesRemote(const std::vector<std::string>& profileTitleIds,
                                       Action<const std::vector<SharedProfile>&> onSuccess, Failure onFailure) {
    Api::GetEntityProfiles request;
    for (const std::string& id : profileTitleIds) {
        request.Entities.push_back(EntityKey::Player(id));
        _profilesProcessing.insert(id);
    }

    const auto land = [this, profileTitleIds] {
        // Goes by the IDs asked for, not those answered, so an ID absent from the answer does not
        // keep its waiters waiting.
        for (const std::string& id : profileTitleIds) _profilesProcessing.erase(id);
    };
    const auto onProfiles = [this, land, onSuccess](const Api::EntityProfiles& answer) {
        std::vector<SharedProfile> profiles;
        for (const EntityProfile& entityProfile : answer.Profiles) profiles.push_back(CacheAnew(entityProfile));
        // Comes after caching, so that waiters find the profiles, and before the callback, which
        // may look them up at once.
        land();
        onSuccess(profiles);
    };
    const auto onError = [land, onFailure](const HalvexError& error) {
        land();
        onFailure(error);
    };
    SendToBackend(request, {this, onProfiles}, LogReport({this, onError}));
}

// Takes the ID by value, because a reference could dangle once the coroutine has suspended.
Routine ProfileCache::WaitForAvatarProcessing(std::string playerID) {
    while (_profilesProcessing.contains(playerID)) co_await NextFrame();
}

void ProfileCache::Fetch(const std::string& titlePlayerID, Action<const SharedProfile&> onSuccess, Failure onFailure) {
    _profilesProcessing.insert(titlePlayerID);
    Log::Error("Getting profile model from server, titlePlayerID = '{}'", titlePlayerID);

    const auto onProfile = [this, titlePlayerID, onSuccess](const EntityProfile& entityProfile) {
        _profilesProcessing.erase(titlePlayerID);
        onSuccess(CacheAnew(entityProfile));
    };
    const auto onError = [this, titlePlayerID, onFailure](const HalvexError& error) {
        Log::Error("Error Getting Players Account '{}', error = {}", titlePlayerID, error.ToString());
        // Unmarked before the callback, so that a retry from `onFailure` starts a new fetch
        // instead of waiting for this one.
        _profilesProcessing.erase(titlePlayerID);
        onFailure(error);
    };
    GetEntityProfileRemote(titlePlayerID, {this, onProfile}, {this, onError});
}

// Makes a new object even for an ID that is already cached; only `AddEntityProfileToCache`
// refreshes in place.
SharedProfile ProfileCache::CacheAnew(const EntityProfile& entityProfile) {
    const auto profile = std::make_shared<HalvexProfile>(entityProfile);
    AddHalvexProfileToCache(profile);
    return profile;
}

}  // namespace Halvex
