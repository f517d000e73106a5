#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/EnumNames.h"

namespace Halvex::inline ClientServerShared {

/// Sent as decimal text. The three clan events come from the backend alone.
enum class MessageType { Unknown, ChatTextMessage, Emoji, JoinClan, LeaveClan, ClanCreated };
HALVEX_ENUM_NAMES(MessageType, Unknown, ChatTextMessage, Emoji, JoinClan, LeaveClan, ClanCreated)

/// Sent as decimal text, after the sender's title player id.
enum class SignalType { Unknown, FriendInviteAccepted, FriendInvite, ReferredFriendAccepted, RemovedFriend };
HALVEX_ENUM_NAMES(SignalType, Unknown, FriendInviteAccepted, FriendInvite, ReferredFriendAccepted, RemovedFriend)

/// The channel names and message formats of realtime messaging.
namespace SharedMessagingUtils {

inline constexpr std::string_view PersonalChannelPrefix = "player-";
inline constexpr std::string_view FriendChannelPrefix = "friend-";
inline constexpr std::string_view ClanChannelPrefix = "clanchat-";

inline const std::string MessageTypeKey = "messagetype";
/// Its value is a title player id.
inline const std::string PlayerIDKey = "playerid";
inline const std::string MessageKey = "msg";

// Channels are named by master player ids.
std::string GetPersonalChannelID(std::string_view playerID);
/// The same for both players.
std::string GetFriendChannelID(std::string_view ourID, std::string_view friendPlayerID);
std::string GetClanChannelID(std::string_view clanID);

std::string EncodeMessage(std::string_view text);
/// Always valid UTF-8. A text that is not Base64 comes back unchanged.
std::string DecodeMessage(std::string_view text);

// Both drop the fraction of a second.
int64_t CurrentTimeToken(DateTime now);
DateTime TimetokenToDatetime(int64_t token);

std::string TypeText(MessageType type);
std::string TypeText(SignalType type);
std::map<std::string, std::string> GenerateBaseMessage(MessageType type, std::string_view titlePlayerID);

}  // namespace SharedMessagingUtils
}  // namespace Halvex::inline ClientServerShared
