#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shared/api/Operation.h"

namespace Halvex::inline ClientServerShared {

/// A message or a signal, as the realtime service delivers it.
struct RealtimeMessage {
    std::string Channel;
    /// 100 ns units since 1970; no two messages share one.
    int64_t Timetoken = 0;
    Json Payload;
    /// The publisher's own notes on the message.
    Json Meta;
    /// Signals are delivered live and left out of histories and counts.
    bool IsSignal = false;
    HALVEX_WIRE_FIELDS(Channel, Timetoken, Payload, Meta, IsSignal)
};

}  // namespace Halvex::inline ClientServerShared

// The realtime messaging service.
namespace Halvex::Api {

struct Published {
    int64_t Timetoken = 0;
    HALVEX_WIRE_FIELDS(Timetoken)
};

struct Publish {
    HALVEX_OPERATION(Publish, Published)
    std::string Channel;
    Json Message;
    Json Meta;
    HALVEX_WIRE_FIELDS(Channel, Message, Meta)
};

struct SendSignal {
    HALVEX_OPERATION(SendSignal, Published)
    std::string Channel;
    std::vector<std::string> Signal;
    HALVEX_WIRE_FIELDS(Channel, Signal)
};

struct Delivery {
    /// Oldest first.
    std::vector<RealtimeMessage> Messages;
    /// The next poll's `After`.
    int64_t Cursor = 0;
    /// The channels that the caller may not read, such as a former friend's. The others are served all the same.
    std::vector<std::string> Refused;
    /// How long to wait before the next poll: 0, unless the server already held as many polls as it could, and so
    /// answered this one at once.
    int PauseSeconds = 0;
    HALVEX_WIRE_FIELDS(Messages, Cursor, Refused, PauseSeconds)
};

/// A subscription is a loop of polls. Each is answered when there is news, when its wait is over, or, empty, when
/// another poll comes with the same ticket.
struct Poll {
    HALVEX_OPERATION(Poll, Delivery)
    static constexpr int MaxWaitSeconds = 25;

    std::vector<std::string> Channels;
    /// 0 asks for nothing but the cursor of this moment.
    int64_t After = 0;
    int WaitSeconds = MaxWaitSeconds;
    HALVEX_WIRE_FIELDS(Channels, After, WaitSeconds)
};

struct History {
    /// Oldest first.
    std::vector<RealtimeMessage> Messages;
    HALVEX_WIRE_FIELDS(Messages)
};

struct GetHistory {
    HALVEX_OPERATION(GetHistory, History)
    std::string Channel;
    /// How many of the latest messages, at most 100.
    int Count = 100;
    HALVEX_WIRE_FIELDS(Channel, Count)
};

struct MessageCounts {
    /// By channel; one that the caller may not read is left out. The caller's own messages are not counted.
    std::map<std::string, int> Counts;
    /// The counts take in every message up to this timetoken and none after it, so that a reader can tell which of
    /// the messages it gets live they hold.
    int64_t Cursor = 0;
    HALVEX_WIRE_FIELDS(Counts, Cursor)
};

struct CountMessages {
    HALVEX_OPERATION(CountMessages, MessageCounts)
    /// For each channel, the timetoken after which messages count.
    std::map<std::string, int64_t> After;
    HALVEX_WIRE_FIELDS(After)
};

}  // namespace Halvex::Api
