/*
 * Builds the channel names and payload texts that both ends of realtime messaging must agree on,
 * and converts between time tokens and dates. A change to a prefix, a separator or the encoding
 * cuts off peers and stored messages that still use the former one.
 */
#include "shared/social/SharedMessagingUtils.h"

#include <algorithm>

#include "base/Base64.h"
#include "base/Text.h"

namespace Halvex::inline ClientServerShared::SharedMessagingUtils {
namespace {

TimeSpan WholeSeconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span);
}

}  // namespace

std::string GetPersonalChannelID(std::string_view playerID) {
    return fmt::format("{}{}", PersonalChannelPrefix, playerID);
}

std::string GetFriendChannelID(std::string_view ourID, std::string_view friendPlayerID) {
    // Sorting the two ids makes the name independent of who asks: "B2" with "A1" and "A1" with
    // "B2" both give "friend-A1-B2".
    const auto [first, second] = std::minmax(ourID, friendPlayerID);
    return fmt::format("{}{}-{}", FriendChannelPrefix, first, second);
}

std::string GetClanChannelID(std::string_view clanID) {
    return fmt::format("{}{}", ClanChannelPrefix, clanID);
}

std::string EncodeMessage(std::string_view text) {
    return EncodeBase64(text);
}

std::string DecodeMessage(std::string_view text) {
    // The UTF-8 repair wraps both outcomes, because decoded Base64 can hold arbitrary bytes.
    return ValidUtf8(DecodeBase64(text).value_or(std::string(text)));
}

int64_t CurrentTimeToken(DateTime now) {
    return WholeSeconds(now.SinceUnixEpoch()).count();
}

DateTime TimetokenToDatetime(int64_t token) {
    return DateTime::FromUnix(WholeSeconds(TimeSpan(token)));
}

std::string TypeText(MessageType type) {
    // The text is the enumerator's position, "1" for ChatTextMessage, so reordering the enum
    // changes what is sent.
    return std::to_string(static_cast<int>(type));
}

std::string TypeText(SignalType type) {
    return std::to_string(static_cast<int>(type));
}

std::map<std::string, std::string> GenerateBaseMessage(MessageType type, std::string_view titlePlayerID) {
    return {{MessageTypeKey, TypeText(type)}, {PlayerIDKey, std::string(titlePlayerID)}};
}

}  // namespace Halvex::inline ClientServerShared::SharedMessagingUtils
