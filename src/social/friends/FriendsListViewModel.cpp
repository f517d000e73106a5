/*
 * Keeps the friend screen in step with the friend lists: while enabled it listens for their
 * refresh event and redraws the own profile, the online count and the scroller together. Show
 * hands over the chat callback that the scroller's rows need.
 */
#include "social/friends/FriendsListViewModel.h"

#include "engine/widgets/Text.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/friends/FriendScroller.h"
#include "social/friends/InvitePopups.h"
#include "social/profiles/ProfileButtonWidget.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void FriendsListViewModel::Show(Action<const SharedProfile&> openFriendChatCallback) {
    ViewModel::Show();
    _friendScroller->Init(std::move(openFriendChatCallback));
    Refresh();
}

// Here and not in `Show`, which is not called again when the player comes back from the clans tab.
void FriendsListViewModel::OnEnable() {
    LocalFriends().OnFriendsRefreshed.Subscribe(&_watching.emplace(), [this] { Refresh(); });
    // Before the first Show the scroller has no callback; Show then does the refresh itself.
    if (_friendScroller->IsInitiated()) Refresh();
}

void FriendsListViewModel::Refresh() {
    _ownProfileWidget->Init(LocalPlayer().HalvexProfile(), {});
    // With two of five friends online this reads "2/5 Online".
    _onlineFriendsText->SetText(
        fmt::format("{0}/{1} Online", LocalFriends().OnlineFriends(), LocalFriends().TotalFriends()));
    _friendScroller->Refresh();
}

void FriendsListViewModel::Invite(bool isClanInvite) {
    OpenScreen<InviteFriendsPopup>();
    FindScreen<InviteFriendsPopup>()->Invite(isClanInvite);
}

}  // namespace Halvex
