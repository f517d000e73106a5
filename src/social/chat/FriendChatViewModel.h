#pragma once

#include <string>

#include "social/profiles/HalvexProfile.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class AvatarDisplay;
class ChatInputArea;
class ChatScroller;
class OnlineStatusUI;
class Text;

struct FriendChatViewModelFields {
    Ref<ChatScroller> _chatScroller;
    Ref<ChatInputArea> _chatInputArea;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _displayNameText;
    Ref<OnlineStatusUI> _onlineStatus;
};

/// The chat with one friend.
class FriendChatViewModel : public Wired<FriendChatViewModelFields, ViewModel> {
public:
    void Show(const std::string& channelID, const SharedProfile& profile, Action<> onBackCallback);
    /// Brings an open chat up to date that a run has switched off, or that could not get its history.
    void Resume();
    /// Goes back to wherever the chat was opened from.
    void CloseChatPanel() const { _onBackCallback(); }

private:
    void ShowMessages();

    std::string _channelID;
    Action<> _onBackCallback;
};

struct HideChatMenuFields {
    Ref<FriendChatViewModel> _friendChat;
};

/// Lets a control close a friend chat.
class HideChatMenu : public Wired<HideChatMenuFields> {
public:
    void HideChatWindow() const {
        if (_friendChat) _friendChat->CloseChatPanel();
    }
};

}  // namespace Halvex
