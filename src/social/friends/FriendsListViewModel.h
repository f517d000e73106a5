/*
 * Declares the friend screen, whose subscription to friend refreshes lasts from OnEnable to
 * OnDisable. Its two press handlers differ only in the flag they give to Invite.
 */
#pragma once

#include <optional>

#include "social/profiles/HalvexProfile.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class FriendScroller;
class ProfileButtonWidget;
class Text;

struct FriendsListViewModelFields {
    Ref<ProfileButtonWidget> _ownProfileWidget;
    Ref<Text> _onlineFriendsText;
    Ref<FriendScroller> _friendScroller;
};

/// The player's own profile, their friend requests and their friends.
class FriendsListViewModel : public Wired<FriendsListViewModelFields, ViewModel> {
public:
    void Show(Action<const SharedProfile&> openFriendChatCallback);
    void OnInviteFriendsPressed() { Invite(false); }
    void OnClanInvitePressed() { Invite(true); }

private:
    void OnEnable() override;
    void OnDisable() override { _watching.reset(); }

    void Refresh();
    static void Invite(bool isClanInvite);

    // Owns the subscription made in OnEnable; resetting it ends that subscription, so a disabled
    // screen is not redrawn.
    std::optional<Owner> _watching;
};

}  // namespace Halvex
