#pragma once

#include "engine/widgets/Text.h"
#include "social/clans/ClanBadge.h"
#include "social/clans/HalvexClan.h"

namespace Halvex {

/// The widgets that introduce a clan: in its row, in its popup and above its chat.
struct ClanSummary {
    void ShowSummary(const HalvexClan& clan) const {
        _clanName->SetText(clan.ClanName());
        _clanDescription->SetText(clan.ClanDescription());
        _clanBadge->Init(clan.ClanBadgeConfig());
    }

    Ref<Text> _clanName;
    Ref<Text> _clanDescription;
    Ref<ClanBadge> _clanBadge;
};

}  // namespace Halvex
