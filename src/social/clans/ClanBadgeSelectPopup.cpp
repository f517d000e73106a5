/*
 * Builds one selectable badge per config and keeps a single one active until OK hands it to the
 * caller. A press runs through the badge's own callback into OnBadgeSelected.
 */
#include "social/clans/ClanBadgeSelectPopup.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "social/clans/ClanConfigs.h"

namespace Halvex {

void ClanBadgeSelectPopup::OnCreate() {
    ViewModel::Hide();
    for (const Asset<ClanBadgeConfig>& config : _badgesConfig->ClanBadges) {
        SceneObject& badge = _clanBadge.Instantiate(*_scrollContent);
        badge.SetName(config->BadgeID);
        _clanBadges.emplace_back(badge.Get<ClanBadge>())->Init(config, {this, &ClanBadgeSelectPopup::OnBadgeSelected});
    }
    // Selected before `_hasInitialied` is set, so the first badge becomes active without a sound.
    if (!_clanBadges.empty()) OnBadgeSelected(*_clanBadges.front());
    _hasInitialied = true;
}

void ClanBadgeSelectPopup::Show(Action<ClanBadge&> onBadgeSelected, const Asset<ClanBadgeConfig>& currentClanBadge) {
    Popup::Show();
    for (const Ref<ClanBadge>& badge : _clanBadges) {
        // If no badge has this config, the earlier selection stays.
        if (badge->ClanBadgeConfig() == currentClanBadge) badge->SelectedClanBadge();
    }
    // An empty callback keeps the one from the last call.
    if (onBadgeSelected) _onBadgeSelected = std::move(onBadgeSelected);
}

void ClanBadgeSelectPopup::OnBadgeSelected(ClanBadge& badge) {
    // All markers go off first, so that just the chosen badge shows one.
    for (const Ref<ClanBadge>& each : _clanBadges) each->Unselect();
    badge.ActiveMarker().SetActive(true);
    _activeBadge = badge;
    if (_hasInitialied) PlaySound("GenericOK");
}

void ClanBadgeSelectPopup::OnOKPressed() {
    Hide();
    if (_activeBadge) _onBadgeSelected(*_activeBadge);
}

}  // namespace Halvex
