#pragma once

#include <string>
#include <vector>

#include "base/Action.h"
#include "shared/api/RealtimeApi.h"

namespace Halvex::inline Messaging {

/// One conversation of the local player: its recent messages, and how many of them are still to be read.
class Channel : public Owner {
public:
    enum class ChannelType { Personal, Friend, Clan };

    /// A channel that was never looked at counts its unseen messages from now.
    Channel(std::string channelID, ChannelType type);

    const std::string& ChannelID() const { return _channelID; }
    ChannelType Type() const { return _type; }
    int UnseenMessageCount() const { return _unseenMessageCount; }
    /// Takes the service's count of the messages after the timetoken `after` and up to `cursor`, and adds the live
    /// messages that it lacks.
    void SetUnreadMessageCount(int count, int64_t after, int64_t cursor);
    /// A timetoken.
    int64_t LastTimeSeen() const { return _lastTimeSeen; }
    const std::vector<RealtimeMessage>& History() const { return _history; }

    void GetHistoryFromServer(Action<> onSuccess, Action<> onFailure);
    /// False for a message that it already holds.
    bool NewMessage(const std::string& senderID, const RealtimeMessage& message);
    void SeenMessages();

private:
    std::string LastSeenKey() const { return "chatlastseen-" + _channelID; }

    std::string _channelID;
    ChannelType _type;
    int _unseenMessageCount = 0;
    /// The service's count took in every message up to this timetoken: such a one that comes live later is not new.
    int64_t _countedThrough = 0;
    /// The timetokens of the live messages in `_unseenMessageCount`, which a count that overtook them lacks.
    std::vector<int64_t> _countedLive;
    int64_t _lastTimeSeen = 0;
    std::vector<RealtimeMessage> _history;
};

}  // namespace Halvex::inline Messaging
