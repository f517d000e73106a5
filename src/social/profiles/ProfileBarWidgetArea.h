#pragma once

#include "social/profiles/ProfileButtonWidget.h"

namespace Halvex {

class NotificationBadge;

struct ProfileBarWidgetAreaFields {
    Ref<SceneObject> _messageArea;
    Ref<NotificationBadge> _newMessagesBadge;
    Ref<SceneObject> _inviteArea;
    Ref<SceneObject> _addFriendArea;
    Ref<SceneObject> _claimRewardArea;
};

/// The end of a player's bar: their new messages, the answers to their request, or a reward for having invited them.
class ProfileBarWidgetArea : public Wired<ProfileBarWidgetAreaFields> {
public:
    void Show(ProfileButtonWidget& widget, ProfileButtonWidget::Mode mode);

    void OnAcceptFriendInvite();
    void OnDeclineFriendInvite();
    void OnClaimReferralReward();
    void OnAddFriend() {}

private:
    Ref<ProfileButtonWidget> _widget;
};

}  // namespace Halvex
