/*
 * Opens the chat with one friend and can load its messages later if that was not possible at
 * first. Show fills the header and keeps the channel id; ShowMessages, shared with Resume, does
 * the loading from that id.
 */
#include "social/chat/FriendChatViewModel.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "online/account/ProfileService.h"
#include "social/chat/ChatInputArea.h"
#include "social/chat/ChatScroller.h"
#include "social/messaging/SeenService.h"
#include "social/profiles/OnlineStatusUI.h"
#include "social/profiles/ProfileCache.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {

void FriendChatViewModel::Show(const std::string& channelID, const SharedProfile& profile, Action<> onBackCallback) {
    ViewModel::Show();
    _chatScroller->Init();
    _channelID = channelID;
    _onBackCallback = std::move(onBackCallback);

    _displayNameText->SetText(profile->DisplayName());
    _onlineStatus->Init(profile);
    _chatInputArea->Init(channelID, *_chatScroller);
    _chatInputArea->ShowMessageButton();
    Service<ProfileService>::Get()->ProfileCache().GetPlayerFromCache(profile->TitlePlayerID(),
                                                                      {_avatarDisplay.Get(), &AvatarDisplay::Init});
    ShowMessages();
}

void FriendChatViewModel::Resume() {
    // A chat that still listens is left alone, since showing it again would clear its rows and
    // fetch the history anew.
    if (Object().IsActive() && !_chatScroller->IsListening()) ShowMessages();
}

void FriendChatViewModel::ShowMessages() {
    // Returning here leaves a fresh scroller not listening, which is the state Resume looks for.
    if (Service<LoadingController>::Get()->IsLoading()) return;
    _chatScroller->Show(_channelID);
    Service<SeenService>::Get()->SeenFriendChat(_channelID);
}

}  // namespace Halvex
