/*
 * Chooses between three texts for a friend: online, seen recently, or the date they were last
 * seen. Both `Init` and a routine that repeats every second go through the same refresh, so the
 * text ages without any event from the profile.
 */
#include "social/profiles/OnlineStatusUI.h"

#include "core/time/DateTimeUtils.h"
#include "core/time/TimeService.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "social/friends/PlayerFriend.h"

namespace Halvex {

void OnlineStatusUI::Init(SharedProfile profile) {
    _halvexProfile = std::move(profile);
    Refresh();
}

void OnlineStatusUI::Refresh() {
    const bool known = _halvexProfile && _halvexProfile->HasFriendData();
    Object().SetActive(known);
    if (!known) return;

    const PlayerFriend& player = *_halvexProfile->PlayerFriend();
    _onlineIcon->SetActive(player.OnlineNow());
    _offlineIcon->SetActive(!player.OnlineNow());
    if (player.OnlineNow()) {
        _statusText->SetTerm("online");
        // The limit is inclusive: someone last seen exactly 60 minutes ago was online recently,
        // while after 61 minutes the date is shown.
        _statusText->SetTint(Colors::White);
    } else if (TimeService::TimeNow() - player.LastSeenOnline() <= std::chrono::minutes(60)) {
        _statusText->SetTerm("online-recently");
    } else {
        const std::string when = DateTimeUtils::GetPrettyDateLocalized(player.LastSeenOnline()).value_or("");
        _statusText->SetText(Translate("last-online") + " " + when);
    }
}

Routine OnlineStatusUI::RefreshRoutine() {
    while (true) {
        // Enabling can come before `Init`; a refresh without a profile would switch the object
        // off.
        if (_halvexProfile) Refresh();
        co_await Seconds(1);
    }
}

}  // namespace Halvex
