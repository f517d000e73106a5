/*
 * Runs two invitation popups: one sends a friend request to a typed id, the other generates an
 * invite link for a chosen channel. A friend request passes through the waiting display, the
 * backend call and a refresh of the lists, and the popup hides once that refresh has answered.
 */
#include "social/friends/InvitePopups.h"

#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "online/account/ProfileService.h"
#include "social/SocialUI.h"
#include "social/friends/ClientPlayerFriends.h"

namespace Halvex {
namespace {

// Counted in UTF-16 units: "ab" keeps the button locked, "abc" unlocks it.
constexpr int ShortestID = 3;

}  // namespace

void AddFriendByIDPopup::OnShowPopup() {
    Popup::OnShowPopup();
    _playerIDInput->SetText("");
    // The field has just been emptied, so the button stays locked until OnCharacterInput finds
    // enough text.
    _submitButton->SetInteractable(false);
}

void AddFriendByIDPopup::OnCharacterInput() {
    const bool longEnough = Utf16Length(_playerIDInput->Value()) >= ShortestID;
    _submitButton->SetInteractable(longEnough);
    if (longEnough) _submitButton->PlayState(ButtonState::Normal);
}

void AddFriendByIDPopup::OnSubmitPressed() {
    if (_clanInvite) return;
    SocialUI::BeginWaiting();
    LocalFriends().SendFriendRequest(
        _playerIDInput->Value(), {this, &AddFriendByIDPopup::OnRequestSent},
        {this, [](const HalvexError& error) {
             SocialUI::Fail(Translate(SocialUI::ErrorTerm(error, "could-not-find-player")));
         }});
}

// The request has already gone through here, so a failure below concerns only the refresh; the
// popup hides in both cases.
void AddFriendByIDPopup::OnRequestSent() {
    const auto onRefreshed = [this] {
        Hide();
        SocialUI::Succeed(Translate("add-friend-request-success-body"));
    };
    const auto onFailure = [this](BackendErrorCode code) {
        Hide();
        SocialUI::Fail(Translate(SocialUI::ErrorTerm(HalvexError(code, {}))));
    };
    LocalFriends().Refresh(false, {this, onRefreshed}, {this, onFailure});
}

void InviteFriendsPopup::Invite(bool isClanInvite) {
    _ourTitleText->SetTerm(isClanInvite ? "clan-invite-title" : "invite-friends");
    _isClanInvite = isClanInvite;
    // Nobody is invited to the clan by id, so that way is not offered.
    _addFriendByIDButton->SetActive(!isClanInvite);
    // Set on each call, for friends as well, so that the flag of an earlier clan invite does not
    // block a later friend request.
    FindScreen<AddFriendByIDPopup>()->ClanInvite(isClanInvite);
    PlaySound("GenericPopup");
}

void InviteFriendsPopup::OnAddFriendByIDPressed() {
    OpenScreen<AddFriendByIDPopup>();
    PlaySound("GenericPopup");
}

void InviteFriendsPopup::SendBy(ReferralManager::InviteType channel) const {
    Service<ProfileService>::Get()->ReferalManager().GenerateInviteLink(channel, _isClanInvite);
    PlaySound("GenericPopup");
}

}  // namespace Halvex
