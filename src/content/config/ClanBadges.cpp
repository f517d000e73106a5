#include "content/config/ClanBadges.h"

#include "social/clans/ClanConfigs.h"

namespace Halvex {

Asset<ClanBadgesConfig> BuildClanBadgesConfig() {
    const ClanBadgeConfig badges[] = {{"star", "clans/shield-blue", "icons/star"}};

    ClanBadgesConfig config;
    for (const ClanBadgeConfig& badge : badges) config.ClanBadges.push_back(MakeAsset(badge));
    config.DefaultBadgeConfig = config.ClanBadges.front();
    return MakeAsset(std::move(config));
}

}  // namespace Halvex
