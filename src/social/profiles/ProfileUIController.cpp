/*
 * Writes a profile into the popup's widgets and switches its buttons and containers.
 * TitleAvatarSetup stores the profile that CopyIDToClipboard reads later, so it has to come first.
 * ClanCheck and ProfileType need no profile: one looks at the title data, the other at the style
 * it is given.
 */
#include "social/profiles/ProfileUIController.h"

#include "core/titledata/TitleDataService.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "social/Abridged.h"
#include "social/notifications/NotificationService.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {

void ProfileUIController::TitleAvatarSetup(const SharedProfile& profile) {
    _halvexProfile = profile;
    _titleText->SetText(AbridgedName(profile->DisplayName()) + Translate("profile-title"));
    _playerIDTagText->SetTerm("profile-playerID");
    _playerIDText->SetText(profile->MasterPlayerID());
    _userNameText->SetText(profile->DisplayName());
    _ownUserNameText->SetText(profile->DisplayName());
    _avatarDisplay->Init(profile);
}

void ProfileUIController::ClanCheck() {
    const TDFeatureState clans = TitleDataService::HalvexTitleData()->Features.SocialFeatures.Clans;
    // A feature state other than Live hides the clan section.
    _clanContainer->SetActive(clans.State == TDFeatureState::FeatureState::Live);
}

// Sets each of these objects on every call, so nothing stays over from the player shown before.
// UnconfirmedFriend, for example, shows the add and decline buttons, while PendingFriend hides
// both and shows the invite-sent button.
void ProfileUIController::ProfileType(ProfileStyle style) {
    using enum ProfileStyle;
    _addFriendButton->SetActive(style == UnconfirmedFriend || style == Player);
    _inviteSentButton->SetActive(style == PendingFriend);
    _declineInviteButton->SetActive(style == UnconfirmedFriend);
    _chatButton->SetActive(style == Friend);
    _ownProfileContainer->SetActive(style == SelfPlayer);
    _otherProfileContainer->SetActive(style != SelfPlayer);
}

void ProfileUIController::CopyIDToClipboard() {
    Device::Get().SetClipboard(_halvexProfile->MasterPlayerID());
    ShowFeedback(Translate("copied-to-clipboard"));
    PlaySound("CopyIDToClipboard");
}

}  // namespace Halvex
