#pragma once

#include <map>
#include <string>

#include "base/Action.h"
#include "online/backend/HalvexError.h"
#include "social/clans/HalvexClan.h"

namespace Halvex {

/// Every clan read since start-up, by its id.
class ClanCache : public Owner {
public:
    using Failure = Action<const HalvexError&>;

    /// True when the clan was there and `onSuccess` has already run.
    bool GetClanFromCache(const std::string& clanID, Action<const SharedClan&> onSuccess, Failure onFailure);
    void GetClanFromServer(const std::string& clanID, Action<const GroupRecord&> onComplete, Failure onFailure) const;

private:
    std::map<std::string, SharedClan> _cache;
};

}  // namespace Halvex
