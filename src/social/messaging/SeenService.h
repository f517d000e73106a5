#pragma once

#include <map>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// The numbers behind the counter badges: unread chat, friend requests that wait for an answer, and unread mail.
class SeenService : public Component {
public:
    enum class SeenType {
        None,
        Social,
        FriendsTab,
        ClansTab,
        FriendChatChannel,
        ClanChatChannel,
        FriendInvite,
        FriendsChat,
        Mail
    };

    int UnreadFriendChatMessages() const { return _unreadFriendChatMessages; }
    int UnseenFriendInvites() const { return _unseenFriendInvites; }
    int UnreadMail() const { return _unreadMail; }
    int UnreadSocial() const { return _unreadFriendChatMessages + _unseenFriendInvites; }
    int UnreadFriendsTab() const { return UnreadSocial(); }
    /// 0 for the two channel types, whose count is the channel's own.
    int GetUnseenCountForType(SeenType type) const;

    void CalculateAllUnseen();
    /// Asks the realtime service what has come since each channel was last looked at.
    void CalculateChatUnreadCounts();
    void CalculateUnreadMail();

    void NewFriendChatMessage(const std::string& friendChannelID);
    void RecountFriendChats();
    void RefreshSeenFriendInvites();
    void SeenFriendChat(const std::string& channelID) { SeenChat(channelID); }
    void SeenClanChat(const std::string& channelID) { SeenChat(channelID); }

    /// Raised whenever a number may have changed.
    Event<> OnSeenUpdated;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// `asked` holds the timetoken after which each channel was counted, and `cursor` the one up to which.
    void TakeCounts(const std::map<std::string, int64_t>& asked, const std::map<std::string, int>& counts,
                    int64_t cursor);
    void SeenChat(const std::string& channelID);

    int _unreadFriendChatMessages = 0;
    int _unseenFriendInvites = 0;
    int _unreadMail = 0;
};

}  // namespace Halvex
