#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "social/clans/ClanCache.h"
#include "social/clans/SuggestedClans.h"

namespace Halvex {

/// Creates, joins and leaves clans, and reads their records.
class ClansService : public Component {
public:
    using Failure = Action<const HalvexError&>;

    Halvex::SuggestedClans& SuggestedClans() { return _suggestedClans; }
    Halvex::ClanCache& ClanCache() { return _clanCache; }

    /// The founder is the new clan's first member, here as on the backend.
    void CreateClan(const std::string& clanName, const std::string& description, const std::string& badgeID,
                    Action<> onSuccess, Failure onFailure);
    void JoinClan(const std::string& clanID, Action<> onSuccess, Failure onFailure);
    void LeaveClan(Action<> onSuccess, Failure onFailure);
    /// Also subscribes to its chat.
    void SetClanForLocalPlayer(const SharedClan& clan);

    // The backend's own operations on groups.
    void GetGroupMemberships(const EntityKey& entity, Action<const GroupMemberships&> onComplete, Failure onFailure);
    void AddMemberToClan(const std::string& clanID, Action<> onComplete, Failure onFailure);
    void ApplyToClan(const std::string& clanID, Action<> onComplete, Failure onFailure);
    void GetClanGroupData(const std::string& clanID, Action<const SharedGroupData&> onComplete, Failure onFailure);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Makes a clan that the backend has just let the player into theirs here too.
    void EnterClan(const std::string& clanID, Action<> onSuccess, Failure onUnread);

    Halvex::SuggestedClans _suggestedClans;
    Halvex::ClanCache _clanCache;
};

}  // namespace Halvex
