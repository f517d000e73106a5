/*
 * Keeps the unread numbers for chat, friend invites and mail, and tells listeners when they are
 * recomputed. The chat counts live in the channels: a service count or a look at a chat changes
 * the channel first, and RecountFriendChats then sums up again. Service counts arrive later, in
 * TakeCounts, together with the last seen times that were sent along with the request.
 */
#include "social/messaging/SeenService.h"

#include "core/Service.h"
#include "core/titledata/TitleDataService.h"
#include "hosted/realtime/RealtimeClient.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/SharedMailUtils.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/messaging/MessagingService.h"

namespace Halvex {

void SeenService::OnCreate() {
    Service<SeenService>::Register(this);
}

void SeenService::OnDestroy() {
    Service<SeenService>::Unregister(this, true);
}

int SeenService::GetUnseenCountForType(SeenType type) const {
    switch (type) {
        case SeenType::Social: return UnreadSocial();
        case SeenType::FriendsTab: return UnreadFriendsTab();
        case SeenType::FriendInvite: return _unseenFriendInvites;
        case SeenType::FriendsChat: return _unreadFriendChatMessages;
        case SeenType::Mail: return _unreadMail;
        // None and ClansTab end up here as well.
        default: return 0;
    }
}

void SeenService::CalculateAllUnseen() {
    // Without a client this part ends before it raises the event. The mail part raises it in any
    // case, and so announces the new invite count too.
    CalculateChatUnreadCounts();
    CalculateUnreadMail();
}

void SeenService::CalculateChatUnreadCounts() {
    const Ref<MessagingService> messaging = Service<MessagingService>::Get();
    std::map<std::string, int64_t> lastSeen;
    // The callback keeps this snapshot, so that each channel can tell whether the player has
    // looked at it since the request.
    for (const auto& [id, channel] : messaging->Channels()) lastSeen[id] = channel.LastTimeSeen();
    // Set ahead of the client check, so the invites are up to date even without a connection.
    _unseenFriendInvites = LocalFriends().UnconfirmedFriendCount();

    RealtimeClient* client = messaging->ClientFor("fetch the message counts");
    if (!client) return;
    Log::Filtered(RealtimeLog, "Getting the message counts of {} channels", lastSeen.size());
    const auto onCounts = [this, lastSeen](const std::map<std::string, int>& counts, int64_t cursor) {
        TakeCounts(lastSeen, counts, cursor);
    };
    client->CountMessages(lastSeen, {this, onCounts}, {this, LogRealtimeFailure});
}

void SeenService::CalculateUnreadMail() {
    const PlayerData& playerData = LocalPlayer().ClientPlayerData().Data();
    _unreadMail =
        static_cast<int>(SharedMailUtils::GetUnreadMail(*TitleDataService::HalvexTitleData(), playerData).size());
    OnSeenUpdated.Raise();
}

void SeenService::NewFriendChatMessage(const std::string&) {
    // The channel has already raised its own count when it calls this, so a new sum includes the
    // message.
    RecountFriendChats();
}

void SeenService::RefreshSeenFriendInvites() {
    _unseenFriendInvites = LocalFriends().UnconfirmedFriendCount();
    OnSeenUpdated.Raise();
}

void SeenService::TakeCounts(const std::map<std::string, int64_t>& asked, const std::map<std::string, int>& counts,
                             int64_t cursor) {
    for (const auto& [id, count] : counts) {
        if (const Ref<Channel> channel = Service<MessagingService>::Get()->FindChannel(id)) {
            // If the count was asked for after 100 and the player's look has since moved the last
            // seen time to 180, the channel ignores it. The lookup throws for an id that was not
            // asked for.
            channel->SetUnreadMessageCount(count, asked.at(id), cursor);
        } else {
            // RefreshChannels may have removed the channel between the request and its answer.
            Log::Error("No channel with ID '{0}', cant SetUnreadMessageCount()", id);
        }
    }
    // Once after the loop, so that listeners hear of all the counts together.
    RecountFriendChats();
}

void SeenService::SeenChat(const std::string& channelID) {
    if (const Ref<Channel> channel = Service<MessagingService>::Get()->FindChannel(channelID)) {
        channel->SeenMessages();
    } else {
        Log::Error("No channel with ID '{0}', cant call SeenMessages()", channelID);
    }
    RecountFriendChats();
}

void SeenService::RecountFriendChats() {
    _unreadFriendChatMessages = 0;
    for (const auto& [id, channel] : Service<MessagingService>::Get()->Channels()) {
        // Two friend channels with 2 and 3 unseen messages and a clan channel give 5, whatever the
        // clan's own count is.
        if (channel.Type() == Channel::ChannelType::Friend) _unreadFriendChatMessages += channel.UnseenMessageCount();
    }
    OnSeenUpdated.Raise();
}

}  // namespace Halvex
