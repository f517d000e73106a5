#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/config/Asset.h"
#include "shared/api/EntityRecords.h"
#include "shared/social/ClanResultDTO.h"

namespace Halvex {

struct ClanBadgeConfig;

/// A clan as the screens show it. Its name and description were typed by a player: show them as plain text.
class HalvexClan {
public:
    /// The backend's group tells the id and the name; its shared data, which only members may read, the rest.
    HalvexClan(const GroupRecord& group, const SharedGroupData& data);
    explicit HalvexClan(const ClanResultDTO& suggestion);

    const std::optional<GroupRecord>& GroupResponse() const { return _groupResponse; }
    const std::string& ClanID() const { return _clanID; }
    const std::string& ClanName() const { return _clanName; }
    const std::string& ClanDescription() const { return _clanDescription; }
    std::string ChannelID() const;
    int MemberCount() const { return _memberCount; }
    const Asset<Halvex::ClanBadgeConfig>& ClanBadgeConfig() const { return _clanBadgeConfig; }

private:
    std::optional<GroupRecord> _groupResponse;
    std::string _clanID;
    std::string _clanName;
    std::string _clanDescription;
    int _memberCount = 0;
    Asset<Halvex::ClanBadgeConfig> _clanBadgeConfig;
};

using SharedClan = std::shared_ptr<HalvexClan>;

}  // namespace Halvex
