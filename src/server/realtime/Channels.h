#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Call.h"
#include "shared/api/RealtimeApi.h"
#include "shared/social/SharedMessagingUtils.h"

/// The realtime channels and what was sent on them. Reading leaves out whatever a player whom the caller blocked sent.
namespace Halvex::Server::Channels {

/// Whether the channel is the caller's own, shared with a friend, or their clan's.
bool IsOpenToCaller(Call& call, std::string_view channel);

/// Sends in the caller's name, and gives the timetoken.
int64_t Send(Call& call, const RealtimeMessage& message);
/// Takes the place of the caller's same news to that player while it is still in the channel.
int64_t Signal(Call& call, std::string_view receiverMasterId, SignalType type);
void Clear(Call& call, std::string_view channel);
/// Removes all that the caller ever sent.
void ForgetSender(Call& call);

/// Every later message will have a higher one, whatever the system clock does.
int64_t LastTimetoken(Call& call);
// Both oldest first; only the first has signals.
std::vector<RealtimeMessage> After(Call& call, const std::string& channel, int64_t timetoken, int most);
std::vector<RealtimeMessage> Latest(Call& call, const std::string& channel, int most);
int CountAfter(Call& call, std::string_view channel, int64_t timetoken);

}  // namespace Halvex::Server::Channels
