#include "social/clans/ClanCache.h"

#include "online/backend/BackendRequest.h"
#include "shared/api/SocialApi.h"

namespace Halvex {

bool ClanCache::GetClanFromCache(const std::string& clanID, Action<const SharedClan&> onSuccess, Failure onFailure) {
    if (const auto cached = _cache.find(clanID); cached != _cache.end()) {
        onSuccess(cached->second);
        return true;
    }
    const auto onGroup = [this, onSuccess](const GroupRecord& group) {
        onSuccess(_cache[group.Group.Id] = std::make_shared<HalvexClan>(group));
    };
    GetClanFromServer(clanID, {this, onGroup}, std::move(onFailure));
    return false;
}

void ClanCache::GetClanFromServer(const std::string& clanID, Action<const GroupRecord&> onComplete,
                                  Failure onFailure) const {
    SendToBackend(Api::GetGroup{EntityKey::Group(clanID)}, std::move(onComplete), LogReport(std::move(onFailure)));
}

}  // namespace Halvex
