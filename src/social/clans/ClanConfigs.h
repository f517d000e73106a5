#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/Asset.h"
#include "engine/widgets/Sprite.h"

namespace Halvex {

/// The range of the level that a new clan asks of its members; it starts at the lower end.
struct ClanConfig {
    int MaximumClanRequiredLevel = 10;
    int DefaultClanLevel = 0;
};

struct ClanBadgeConfig {
    std::string BadgeID;
    Sprite ClanBackground;
    Sprite ClanIcon;
    /// A shine moves across it.
    bool Shiny = false;
};

struct ClanBadgesConfig {
    Asset<ClanBadgeConfig> DefaultBadgeConfig;
    std::vector<Asset<ClanBadgeConfig>> ClanBadges;

    /// The default badge for an id that is not among them.
    Asset<ClanBadgeConfig> GetClanBadgeFromID(std::string_view badgeID) const {
        for (const Asset<ClanBadgeConfig>& badge : ClanBadges) {
            if (badge->BadgeID == badgeID) return badge;
        }
        return DefaultBadgeConfig;
    }
};

}  // namespace Halvex
