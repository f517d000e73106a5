/*
 * Runs the profile popup from opening to friend requests. Show opens it and watches the profile
 * for updates, and RefreshUI redraws everything from the profile it stores. Style turns the friend
 * data into the style that picks the buttons. The friend buttons start waiting, call the local
 * friends list and report the outcome through SocialUI. The stored profile is what they act on, so
 * RefreshUI must have run before a press.
 */
#include "social/profiles/ProfileViewModel.h"

#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "online/account/ChangeNameViewModel.h"
#include "social/SocialUI.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/friends/PlayerFriend.h"
#include "social/profiles/ProfileDropdown.h"

namespace Halvex {

void ProfileViewModel::OnCreate() {
    Service<ProfileViewModel>::Register(this);
}

void ProfileViewModel::OnDestroy() {
    Service<ProfileViewModel>::Unregister(this, true);
}

void ProfileViewModel::Show(const SharedProfile& profile) {
    // Comes before RefreshUI, which copies Showing() into _profileOpen.
    Popup::Show();
    // The player can rename themselves from here.
    profile->OnProfileUpdated.Subscribe(&_watching.emplace(), [this] { RefreshUI(_halvexProfile); });
    RefreshUI(profile);
}

void ProfileViewModel::OnHidePopup() {
    Popup::OnHidePopup();
    // Show makes a new owner for its subscription each time, so the owner is kept only while the
    // popup is open.
    _watching.reset();
    _profileOpen = false;
}

void ProfileViewModel::RefreshUI(const SharedProfile& profile) {
    // Stored before anything else because Style reads the member, not the argument.
    _halvexProfile = profile;
    _profileOpen = Showing();
    _dropdownButton->Init(profile);
    _profileUIController->TitleAvatarSetup(profile);
    _profileUIController->ClanCheck();
    _profileUIController->ProfileType(Style());
}

// The order matters: our own profile is settled first, and PlayerFriend() is dereferenced only
// once friend data is known to exist. A status that is neither Friend nor Pending ends as
// UnconfirmedFriend.
ProfileStyle ProfileViewModel::Style() const {
    if (_halvexProfile->IsOurProfile()) return ProfileStyle::SelfPlayer;
    if (!_halvexProfile->HasFriendData()) return ProfileStyle::Player;

    const FriendStatus status = _halvexProfile->PlayerFriend()->FriendStatus();
    if (status == FriendStatus::Friend) return ProfileStyle::Friend;
    return status == FriendStatus::Pending ? ProfileStyle::PendingFriend : ProfileStyle::UnconfirmedFriend;
}

void ProfileViewModel::EditProfileNameButton() {
    OpenScreen<ChangeNameViewModel>();
    PlaySound("ChangeDisplayName");
}

void ProfileViewModel::OnAddFriendButtonPressed() {
    // Accepting changes the status, so the buttons are drawn again before the message. A request
    // just sent only shows its message.
    const auto onAccepted = [this] {
        RefreshUI(_halvexProfile);
        SocialUI::Succeed(Translate("add-friend-success-body"));
    };
    const auto onSent = [] { SocialUI::Succeed(Translate("add-friend-request-success-body")); };
    const auto onFailure = SocialUI::FailWith("add-friend-error-body");

    SocialUI::BeginWaiting();
    PlaySound("GenericPopup");
    // One button serves two cases. For a player who has asked us it accepts the invite, otherwise
    // it sends a new request. The style is worked out again at the press, so it follows the
    // current friend data.
    if (Style() == ProfileStyle::UnconfirmedFriend) {
        LocalFriends().AcceptFriendInvite(_halvexProfile->MasterPlayerID(), {this, onAccepted}, onFailure);
    } else {
        LocalFriends().SendFriendRequest(_halvexProfile->MasterPlayerID(), {this, onSent}, onFailure);
    }
}

// Both of these report success with the error popup's sound.
void ProfileViewModel::OnDeclineFriendInvitePressed() {
    const auto onDeclined = [this] {
        Hide();
        RefreshUI(_halvexProfile);
        SocialUI::Fail(Translate("success"), Translate("decline-friend-success-body"));
    };
    SocialUI::BeginWaiting();
    LocalFriends().RejectFriendRequest(_halvexProfile->MasterPlayerID(), {this, onDeclined},
                                       SocialUI::FailWith("decline-friend-error-body"));
}

void ProfileViewModel::OnRetractFriendInvitePressed() {
    const auto onRetracted = [this] {
        // The popup stays open here, unlike after a decline, so this redraw is what brings in the
        // buttons for the new status.
        RefreshUI(_halvexProfile);
        SocialUI::Fail(Translate("success"), Translate("retract-friend-success-body"));
    };
    SocialUI::BeginWaiting();
    LocalFriends().RetractFriendInvite(_halvexProfile->MasterPlayerID(), {this, onRetracted},
                                       SocialUI::FailWith("retract-friend-error-body"));
}

}  // namespace Halvex
