/*
 * Holds the state of the badge picker: the badges it built, the active one and the callback that
 * waits for OK. Closing the popup hides it without running that callback.
 */
#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "social/clans/ClanBadge.h"
#include "ui/framework/Popup.h"

namespace Halvex {

struct ClanBadgesConfig;

struct ClanBadgeSelectPopupFields {
    Asset<ClanBadgesConfig> _badgesConfig;
    ObjectTemplate _clanBadge;
    Ref<SceneObject> _scrollContent;
};

/// Lets the founder of a clan pick its badge.
class ClanBadgeSelectPopup : public Wired<ClanBadgeSelectPopupFields, Popup> {
public:
    const Asset<ClanBadgesConfig>& BadgesConfig() const { return _badgesConfig; }

    void Show(Action<ClanBadge&> onBadgeSelected, const Asset<ClanBadgeConfig>& currentClanBadge);
    void OnBadgeSelected(ClanBadge& badge);
    void OnOKPressed();
    void OnClosePressed() { Hide(); }

private:
    void OnCreate() override;

    std::vector<Ref<ClanBadge>> _clanBadges;
    // Empty until a badge is selected, which OnCreate does if the config lists at least one.
    Ref<ClanBadge> _activeBadge;
    Action<ClanBadge&> _onBadgeSelected;
    bool _hasInitialied = false;
};

}  // namespace Halvex
