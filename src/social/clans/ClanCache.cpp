/*
 * Answers a clan request from memory, or else builds the clan from two backend reads. The group
 * record comes first and its data second, and the clan is stored once both have arrived; a failure
 * of either stores nothing, so the next call asks again.
 */
#include "social/clans/ClanCache.h"

#include "core/Service.h"
#include "online/backend/BackendRequest.h"
#include "shared/api/SocialApi.h"
#include "social/clans/ClansService.h"

namespace Halvex {

bool ClanCache::GetClanFromCache(const std::string& clanID, Action<const SharedClan&> onSuccess, Failure onFailure) {
    if (const auto cached = _cache.find(clanID); cached != _cache.end()) {
        onSuccess(cached->second);
        return true;
    }
    // Every clan read here is the player's own, whose members may read what the group record leaves out.
    const auto onGroup = [this, onSuccess, onFailure](const GroupRecord& group) {
        // The group is captured by copy, as the data arrives after this callback has returned.
        const auto onData = [this, onSuccess, group](const SharedGroupData& data) {
            onSuccess(_cache[group.Group.Id] = std::make_shared<HalvexClan>(group, data));
        };
        Service<ClansService>::Get()->GetClanGroupData(group.Group.Id, {this, onData}, onFailure);
    };
    // `onGroup` already holds its own copy of `onFailure`, so the original can be moved into the
    // first request.
    GetClanFromServer(clanID, {this, onGroup}, std::move(onFailure));
    return false;
}

void ClanCache::GetClanFromServer(const std::string& clanID, Action<const GroupRecord&> onComplete,
                                  Failure onFailure) const {
    SendToBackend(Api::GetGroup{EntityKey::Group(clanID)}, std::move(onComplete), LogReport(std::move(onFailure)));
}

}  // namespace Halvex
