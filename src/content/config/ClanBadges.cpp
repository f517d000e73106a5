/*
 * Turns a fixed table of badges into the clan badge configuration: each row becomes an asset of
 * its own, in table order, and the whole list is wrapped as one asset.
 */
#include "content/config/ClanBadges.h"

#include "social/clans/ClanConfigs.h"

namespace Halvex {

Asset<ClanBadgesConfig> BuildClanBadgesConfig() {
    const ClanBadgeConfig badges[] = {
        {"star", "clans/shield-blue", "icons/star"},           {"battle", "clans/shield-red", "icons/battle"},
        {"race", "clans/shield-green", "icons/race"},          {"gift", "clans/shield-purple", "icons/gift"},
        {"friends", "clans/shield-night", "icons/friends"},    {"hourglass", "clans/shield-orange", "icons/hourglass"},
        {"smile", "clans/shield-green", "icons/emote"},        {"music", "clans/shield-red", "icons/music"},
        {"crown", "clans/shield-purple", "icons/crown", true}, {"gem", "clans/shield-night", "icons/gem", true},
        {"trophy", "clans/shield-blue", "icons/trophy", true}, {"coin", "clans/shield-red", "icons/coin", true},
    };

    ClanBadgesConfig config;
    for (const ClanBadgeConfig& badge : badges) config.ClanBadges.push_back(MakeAsset(badge));
    // The first row, "star", is the default, so reordering the table can change it, and `front`
    // needs at least one row.
    config.DefaultBadgeConfig = config.ClanBadges.front();
    return MakeAsset(std::move(config));
}

}  // namespace Halvex
