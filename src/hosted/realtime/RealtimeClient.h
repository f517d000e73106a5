#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Action.h"
#include "hosted/backend/BackendError.h"
#include "shared/api/RealtimeApi.h"

namespace Halvex {

struct RealtimeConfig {
    std::string SubscribeKey;
    std::string PublishKey;
    std::string UserId;
    /// When given, requests and answers are logged under this filter with their bodies. Keys and tickets never are.
    std::string TrafficLogFilter;
};

struct RealtimeEvent {
    enum class Kind { Connected, Disconnected, Message, Signal };

    Kind Type = Kind::Connected;
    /// For a message or a signal.
    RealtimeMessage Message;
};

/// One player's connection to the publish/subscribe messaging service. Destroying it ends the subscriptions.
class RealtimeClient {
public:
    using Failure = Action<const BackendError&>;

    virtual ~RealtimeClient() = default;

    virtual void SetListener(Action<const RealtimeEvent&> listener) = 0;
    /// Adds to the channels already subscribed to. A lost connection is taken up again where it broke off.
    virtual void Subscribe(const std::vector<std::string>& channels, bool withPresence) = 0;

    virtual void Publish(const std::string& channel, Json message, Failure onFailure) = 0;
    virtual void Signal(const std::string& channel, std::vector<std::string> signal, Failure onFailure) = 0;

    /// The latest `count` messages, oldest first, each with its timetoken and metadata.
    virtual void GetHistory(const std::string& channel, int count,
                            Action<const std::vector<RealtimeMessage>&> onSuccess, Failure onFailure) = 0;
    /// For each channel, how many messages are newer than its timetoken; and the timetoken up to which they count, as
    /// live messages may come before the answer or after it.
    virtual void CountMessages(std::map<std::string, int64_t> after,
                               Action<const std::map<std::string, int>&, int64_t> onSuccess, Failure onFailure) = 0;
};

}  // namespace Halvex
