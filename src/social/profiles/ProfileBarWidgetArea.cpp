/*
 * Shows the part of a player's bar that fits the mode its widget worked out, and carries out the
 * buttons in it. `Show` remembers the widget, and the button handlers act on that widget's current
 * profile, so it has to run before any of them. Answers to friend requests go through the local
 * friend list, claims through the referral manager, and their results come back in callbacks.
 */
#include "social/profiles/ProfileBarWidgetArea.h"

#include "economy/currency/CurrencyService.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/SocialUI.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/notifications/NotificationBadge.h"
#include "social/referrals/ReferralManager.h"

namespace Halvex {
namespace {

using enum ProfileButtonWidget::Mode;

void ShowFailure(const HalvexError& error) {
    SocialUI::Fail("Error", Translate(SocialUI::ErrorTerm(error)));
}

}  // namespace

void ProfileBarWidgetArea::Show(ProfileButtonWidget& widget, ProfileButtonWidget::Mode mode) {
    _widget = widget;
    // `OwnProfile` and `NonFriend` match none of these, so the whole end of the bar stays empty.
    _messageArea->SetActive(mode == Message);
    _inviteArea->SetActive(mode == Invite);
    _addFriendArea->SetActive(false);
    _claimRewardArea->SetActive(mode == ClaimReward);

    // The other modes show no badge, and looking up a channel that does not exist would log an
    // error and hide the badge's container. The channel ID is made from the master IDs of both
    // players.
    if (mode != Message) return;
    _newMessagesBadge->SetChannelID(SharedMessagingUtils::GetFriendChannelID(ClientPlayerInfo::MasterPlayerID(),
                                                                             widget.Profile()->MasterPlayerID()));
}

void ProfileBarWidgetArea::OnAcceptFriendInvite() {
    const auto onAccepted = [this] {
        SocialUI::EndWaiting();
        // The refresh works out the mode again and calls `Show` on this area, which replaces the
        // two answer buttons if the friend's status has changed.
        _widget->Refresh();
    };
    SocialUI::BeginWaiting();
    LocalFriends().AcceptFriendInvite(_widget->Profile()->MasterPlayerID(), {this, onAccepted}, {this, ShowFailure});
}

void ProfileBarWidgetArea::OnDeclineFriendInvite() {
    SocialUI::BeginWaiting();
    LocalFriends().RejectFriendRequest(_widget->Profile()->MasterPlayerID(),
                                       {this, [] { SocialUI::Confirm("Confirmation", "Friend Request rejected"); }},
                                       {this, ShowFailure});
}

void ProfileBarWidgetArea::OnClaimReferralReward() {
    // The amount is the one the claim reports back, so nothing is awarded before the claim
    // succeeds.
    const auto onClaimed = [this](int amount) {
        Service<CurrencyService>::Get()->AwardCurrency(CurrencyType::HC, amount, _claimRewardArea->Position());
        // The cell may show another player by now; for this one the mode has become `Message`.
        _widget->Refresh();
    };
    // Unlike `ShowFailure`, this shows the error code itself instead of a translated term.
    const auto onFailure = [](const HalvexError& error) {
        SocialUI::Fail("Error", "Could not claim reward at the time. ErrorCode: " + error.PrettyErrorCode());
    };
    Log::Error("Claiming reward");
    Service<ProfileService>::Get()->ReferalManager().ClaimReferalReward(_widget->Profile(), {this, onClaimed},
                                                                        {this, onFailure});
}

}  // namespace Halvex
