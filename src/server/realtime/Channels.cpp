/*
 * Keeps realtime messages in one table and reads them back by channel. Every message, signals
 * included, is written by `Send`, which gives it a timetoken higher than any before it; readers
 * use that number both as sort order and as cursor. Sending and reading do not ask whether the
 * caller may use the channel: `IsOpenToCaller` is a separate check that an operation makes first.
 */
#include "server/realtime/Channels.h"

#include <algorithm>

#include "base/Text.h"
#include "server/social/Clans.h"
#include "server/social/Friendships.h"

namespace Halvex::Server::Channels {
namespace {

using namespace SharedMessagingUtils;

constexpr int MessagesKept = 1000;

// Either part of the name may be the friend, so each is tried. The channel must equal the one
// built from the caller and that part, which shuts out a channel between two other players; only
// then is the friendship looked up.
bool IsSharedWithFriend(Call& call, std::string_view channel) {
    return std::ranges::any_of(Split(channel.substr(FriendChannelPrefix.size()), '-'), [&](const std::string& other) {
        return channel == GetFriendChannelID(call.Caller.MasterId, other) &&
               Friendships::With(call, other) == Friendships::Standing::Friends;
    });
}

// Reads columns by position, so both queries that feed it must select timetoken, payload, meta and
// is_signal in that order.
std::vector<RealtimeMessage> MessagesOf(const std::string& channel, const std::vector<Row>& rows) {
    std::vector<RealtimeMessage> messages;
    for (const Row& row : rows) {
        messages.push_back(
            {channel, row.Number(0), Json::Parse(row.Text(1)), Json::Parse(row.Text(2)), row.Number(3) != 0});
    }
    return messages;
}

}  // namespace

bool IsOpenToCaller(Call& call, std::string_view channel) {
    if (channel.starts_with(FriendChannelPrefix)) return IsSharedWithFriend(call, channel);
    // A caller without a clan gives an empty optional, which equals no string, so the answer is
    // false.
    if (channel.starts_with(ClanChannelPrefix))
        return Clans::OfCaller(call) == channel.substr(ClanChannelPrefix.size());
    return channel == GetPersonalChannelID(call.Caller.MasterId);
}

int64_t Send(Call& call, const RealtimeMessage& message) {
    // Strictly rising even when the clock stands still or goes back: with a last token of 1000, a
    // clock at 990 gives 1001 and a clock at 1005 gives 1005.
    const int64_t timetoken = std::max(call.Now.SinceUnixEpoch().count(), LastTimetoken(call) + 1);
    // Stored apart from the messages, so deleting the newest of them does not let its number be
    // given out again.
    call.Db.Run("UPDATE last_timetoken SET value = ?", {timetoken});
    call.Db.Run("INSERT INTO messages VALUES (?, ?, ?, ?, ?, ?)",
                {message.Channel, timetoken, call.Caller.MasterId, message.IsSignal, message.Payload.Compact(),
                 message.Meta.Compact()});
    // The subquery finds the 1001st newest message, and that one and all older go. With 1000 or
    // fewer it yields NULL, the comparison is never true and nothing is deleted. Signals count
    // towards the limit too.
    call.Db.Run(
        "DELETE FROM messages WHERE channel = ?1 AND timetoken <= "
        "(SELECT timetoken FROM messages WHERE channel = ?1 ORDER BY timetoken DESC LIMIT 1 OFFSET ?2)",
        {message.Channel, MessagesKept});
    call.ChannelsWithNews.push_back(message.Channel);
    return timetoken;
}

int64_t Signal(Call& call, std::string_view receiverMasterId, SignalType type) {
    const RealtimeMessage signal{.Channel = GetPersonalChannelID(receiverMasterId),
                                 .Payload = Json::Array({call.Caller.TitleId, TypeText(type)}),
                                 .IsSignal = true};
    // The latest of the same news stands for all before it, so that no sender can push another's out of the channel.
    call.Db.Run("DELETE FROM messages WHERE channel = ? AND sender = ? AND is_signal AND payload = ?",
                {signal.Channel, call.Caller.MasterId, signal.Payload.Compact()});
    return Send(call, signal);
}

void Clear(Call& call, std::string_view channel) {
    call.Db.Run("DELETE FROM messages WHERE channel = ?", {channel});
}

void ForgetSender(Call& call) {
    call.Db.Run("DELETE FROM messages WHERE sender = ?", {call.Caller.MasterId});
}

// The row must already exist: `value()` throws without it, and `Send` only updates it.
int64_t LastTimetoken(Call& call) {
    return call.Db.First("SELECT value FROM last_timetoken").value().Number();
}

std::vector<RealtimeMessage> After(Call& call, const std::string& channel, int64_t timetoken, int most) {
    return MessagesOf(channel, call.Db.All("SELECT timetoken, payload, meta, is_signal FROM messages "
                                           "WHERE channel = ? AND timetoken > ? "
                                           "AND sender NOT IN (SELECT other FROM blocks WHERE player = ?) "
                                           "ORDER BY timetoken LIMIT ?",
                                           {channel, timetoken, call.Caller.MasterId, most}));
}

// Takes the newest first so that the limit cuts off the old ones, then turns them round: of tokens
// 1 to 5 with `most` 2, the query gives 5, 4 and the caller gets 4, 5.
std::vector<RealtimeMessage> Latest(Call& call, const std::string& channel, int most) {
    std::vector<Row> rows = call.Db.All(
        "SELECT timetoken, payload, meta, is_signal FROM messages WHERE channel = ? AND NOT is_signal "
        "AND sender NOT IN (SELECT other FROM blocks WHERE player = ?) ORDER BY timetoken DESC LIMIT ?",
        {channel, call.Caller.MasterId, most});
    std::ranges::reverse(rows);
    return MessagesOf(channel, rows);
}

// The caller's own messages are not counted, though `After` and `Latest` do return them.
int CountAfter(Call& call, std::string_view channel, int64_t timetoken) {
    return call.Db.Count(
        "SELECT count(*) FROM messages WHERE channel = ?1 AND timetoken > ?2 AND NOT is_signal AND sender <> ?3 "
        "AND sender NOT IN (SELECT other FROM blocks WHERE player = ?3)",
        {channel, timetoken, call.Caller.MasterId});
}

}  // namespace Halvex::Server::Channels
