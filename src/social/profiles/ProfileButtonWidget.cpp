/*
 * Binds a bar to one shared profile and redraws all of it whenever that profile reports an update.
 * The mode is worked out afresh on each refresh and each press, from the profile and its friend
 * data, so it is not stored. `Init` has to supply a profile before a refresh or a press, as both
 * dereference it.
 */
#include "social/profiles/ProfileButtonWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Text.h"
#include "social/friends/PlayerFriend.h"
#include "social/profiles/OnlineStatusUI.h"
#include "social/profiles/ProfileBarWidgetArea.h"
#include "social/profiles/ProfileViewModel.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void ProfileButtonWidget::Init(SharedProfile profile, Action<const SharedProfile&> onOpenChatCallback) {
    // After a null the bar keeps its former profile and callback.
    if (!profile) return Log::Error("NULL halvexprofile passed into ProfileButtonWidget");
    _halvexProfile = std::move(profile);
    _onOpenChatCallback = std::move(onOpenChatCallback);
    // The widget may have been enabled before it had a profile, or may be reused for another
    // player, so the subscription is made anew here.
    OnEnable();
    Refresh();
}

void ProfileButtonWidget::OnEnable() {
    // `emplace` destroys the former `Owner` before making the new one, so calling this twice does
    // not leave two owners watching.
    if (_halvexProfile) _halvexProfile->OnProfileUpdated.Subscribe(&_watching.emplace(), [this] { Refresh(); });
}

void ProfileButtonWidget::Refresh() {
    _widgetArea->Show(*this, CurrentMode());
    _avatarDisplay->Init(_halvexProfile);
    _displayNameText->SetText(_halvexProfile->DisplayName());
    _onlineStatus->Init(_halvexProfile);
}

// The order matters: our own profile comes first, and the null test guards the status checks. A
// confirmed friend whom we referred gets `ClaimReward` only while the reward is claimable, and
// `Message` otherwise.
ProfileButtonWidget::Mode ProfileButtonWidget::CurrentMode() const {
    if (_halvexProfile->IsOurProfile()) return Mode::OwnProfile;
    const auto& player = _halvexProfile->PlayerFriend();
    if (!player || player->FriendStatus() == FriendStatus::Pending) return Mode::NonFriend;
    if (player->FriendStatus() == FriendStatus::Unconfirmed) return Mode::Invite;
    return player->IsReferedByPlayer() && _halvexProfile->ReferralRewardClaimable() ? Mode::ClaimReward : Mode::Message;
}

void ProfileButtonWidget::OnPressed() {
    KillTweens(Object());
    // A second press in mid-wobble would otherwise start from a scale that is slightly off.
    Object().SetLocalScale(1);
    WobbleScale(Object(), Punch{.Amount = Vec3(-0.025f), .Duration = 0.3f, .Vibrato = 3});
    // Someone who has only asked has no channel yet, and their chat would load for ever.
    if (CurrentMode() != Mode::Invite) _onOpenChatCallback(_halvexProfile);
}

void ProfileButtonWidget::OnProfilePressed() {
    OpenScreen<ProfileViewModel>(_halvexProfile);
}

}  // namespace Halvex
