#include "social/clans/HalvexClan.h"

#include "base/Text.h"
#include "core/config/ConfigFinder.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/clans/ClanConfigs.h"

namespace Halvex {

HalvexClan::HalvexClan(const GroupRecord& group)
    : _groupResponse(group), _clanID(group.Group.Id), _clanName(group.Name), _clanDescription("nothing..") {}

HalvexClan::HalvexClan(const ClanResultDTO& suggestion)
    : _clanID(suggestion.ClanId),
      _clanName(suggestion.Name),
      _clanDescription(suggestion.Description),
      _memberCount(ParseInt(suggestion.MemberCount).value_or(0)),
      _clanBadgeConfig(ConfigFinder::Instance()->ClanBadgesConfig()->GetClanBadgeFromID(suggestion.BadgeID)) {}

std::string HalvexClan::ChannelID() const {
    return SharedMessagingUtils::GetClanChannelID(_clanID);
}

}  // namespace Halvex
