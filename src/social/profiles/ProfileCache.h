#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "online/backend/HalvexError.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

/// One profile for each title player id, kept until the game restarts. A missing one is fetched, by one request however
/// many ask for it.
class ProfileCache : public Component {
public:
    using Failure = Action<const HalvexError&>;

    /// Replaces any entry.
    void AddHalvexProfileToCache(SharedProfile profile);
    /// Refreshes an entry in place, so that all its holders see the news.
    SharedProfile AddEntityProfileToCache(const EntityProfile& entityProfile);

    /// True when the profile was there and `onSuccess` has already run. An empty id is logged and gets no answer.
    bool GetPlayerFromCache(const std::string& titlePlayerID, Action<const SharedProfile&> onSuccess,
                            Failure onFailure = {});
    void GetEntityProfileRemote(const std::string& playerID, Action<const EntityProfile&> onSuccess, Failure onFailure);
    /// Fetches them all in one request, as new objects that replace any cached before.
    void CacheProfilesRemote(const std::vector<std::string>& profileTitleIds,
                             Action<const std::vector<SharedProfile>&> onSuccess, Failure onFailure = {});

    /// Ends once that profile is no longer being fetched.
    Routine WaitForAvatarProcessing(std::string playerID);

private:
    void Fetch(const std::string& titlePlayerID, Action<const SharedProfile&> onSuccess, Failure onFailure);
    SharedProfile CacheAnew(const EntityProfile& entityProfile);

    std::map<std::string, SharedProfile> _cache;
    std::set<std::string> _profilesProcessing;
};

}  // namespace Halvex
