/*
 * Builds the clan that the screens show from either of two sources: a backend group with its
 * shared data, or a suggestion. Both constructors look up the badge's config by its ID.
 */
#include "social/clans/HalvexClan.h"

#include "base/Text.h"
#include "core/config/ConfigFinder.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/clans/ClanConfigs.h"

namespace Halvex {

namespace {

// As the founder gave them to "ClanCreated".
std::string Detail(const SharedGroupData& data, const std::string& key) {
    const auto found = data.Data.find(key);
    // A missing key reads as empty text instead of an error.
    return found == data.Data.end() ? "" : found->second;
}

}  // namespace

// Leaves _memberCount at its default of 0, so the count is filled only for a suggestion.
HalvexClan::HalvexClan(const GroupRecord& group, const SharedGroupData& data)
    : _groupResponse(group),
      _clanID(group.Group.Id),
      _clanName(group.Name),
      _clanDescription(Detail(data, "description")),
      _clanBadgeConfig(ConfigFinder::Instance()->ClanBadgesConfig()->GetClanBadgeFromID(Detail(data, "badgeID"))) {}

// The member count arrives as text: "12" gives 12, and text that is not a number gives 0. No group
// record is stored, so GroupResponse() is empty.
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
