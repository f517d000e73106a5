/*
 * Switches one view stack between the friend list and a friend chat. Each view is handed the
 * callback that leads to the other, and the stack is hidden before either is pushed to the top.
 */
#include "social/friends/FriendsTabViewModel.h"

#include "online/player/ClientPlayerInfo.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/chat/FriendChatViewModel.h"
#include "social/friends/FriendsListViewModel.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void FriendsTabViewModel::OnShow() {
    ViewModel::OnShow();
    // std::exchange returns the old value, so only the first showing pushes the views and opens
    // the list. Later ones just resume the chat view.
    if (std::exchange(_initiated, true)) return FindScreen<FriendChatViewModel>()->Resume();
    for (const Ref<ViewModel>& viewModel : _viewModels) _viewStack->PushViewModel(*viewModel);
    OpenFriendsList();
}

void FriendsTabViewModel::OpenFriendsList() {
    _viewStack->HideAll();
    _viewStack->GetViewModelAndPushToTop<FriendsListViewModel>()->Show({this, &FriendsTabViewModel::OpenFriendChat});
}

void FriendsTabViewModel::OpenFriendChat(const SharedProfile& profile) {
    _viewStack->HideAll();
    const std::string channelID =
        SharedMessagingUtils::GetFriendChannelID(ClientPlayerInfo::MasterPlayerID(), profile->MasterPlayerID());
    _viewStack->GetViewModelAndPushToTop<FriendChatViewModel>()->Show(channelID, profile,
                                                                      {this, &FriendsTabViewModel::OpenFriendsList});
}

}  // namespace Halvex
