#include "social/messaging/Channel.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/device/Preferences.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/social/SharedMessagingUtils.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"

namespace Halvex::inline Messaging {
namespace {

// The service stamps messages with the real time, so a tester's skips must not count here.
int64_t TimeTokenNow() {
    return SharedMessagingUtils::CurrentTimeToken(Clock::UtcNow());
}

}  // namespace

Channel::Channel(std::string channelID, ChannelType type) : _channelID(std::move(channelID)), _type(type) {
    _lastTimeSeen = ParseInt64(Preferences::Get().GetString(LastSeenKey())).value_or(TimeTokenNow());
}

void Channel::GetHistoryFromServer(Action<> onSuccess, Action<> onFailure) {
    const auto onHistory = [this, onSuccess](std::vector<RealtimeMessage> history) {
        // A live message can overtake the answer, which then lacks it.
        const int64_t newest = history.empty() ? 0 : history.back().Timetoken;
        for (const RealtimeMessage& message : _history) {
            if (message.Timetoken > newest) history.push_back(message);
        }
        _history = std::move(history);
        onSuccess();
    };
    Service<MessagingService>::Get()->GetChannelHistory(_channelID, {this, onHistory}, std::move(onFailure));
}

bool Channel::NewMessage(const std::string& senderID, const RealtimeMessage& message) {
    if (std::ranges::count(_history, message.Timetoken, &RealtimeMessage::Timetoken) > 0) {
        Log::Error("Got a message that is the exact same timetoken as one existing already");
        return false;
    }
    _history.push_back(message);
    if (_type == ChannelType::Friend && senderID != ClientPlayerInfo::TitlePlayerID() &&
        message.Timetoken > _countedThrough) {
        ++_unseenMessageCount;
        _countedLive.push_back(message.Timetoken);
        Service<SeenService>::Get()->NewFriendChatMessage(_channelID);
    }
    return true;
}

void Channel::SetUnreadMessageCount(int count, int64_t after, int64_t cursor) {
    // Asked for before the player last looked here: what it counts has been read since.
    if (after != _lastTimeSeen) return;
    std::erase_if(_countedLive, [cursor](int64_t timetoken) { return timetoken <= cursor; });
    _unseenMessageCount = count + static_cast<int>(_countedLive.size());
    _countedThrough = std::max(_countedThrough, cursor);
}

void Channel::SeenMessages() {
    _unseenMessageCount = 0;
    _countedLive.clear();
    // The clock's token drops the fraction of its second, and a message of that second has been seen as well.
    _lastTimeSeen = std::max(TimeTokenNow(), _history.empty() ? 0 : _history.back().Timetoken);
    Preferences::Get().SetString(LastSeenKey(), std::to_string(_lastTimeSeen));
}

}  // namespace Halvex::inline Messaging
