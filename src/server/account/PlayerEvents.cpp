/*
 * Appends the caller's events under a running number for each player and drops the oldest once
 * there are more than EventsKept.
 */
#include "server/account/PlayerEvents.h"

namespace Halvex::Server::PlayerEvents {
namespace {

constexpr int EventsKept = 200;
constexpr int MaxNameLength = 64;
constexpr size_t MaxBodyBytes = 4096;

}  // namespace

void Record(Call& call, std::string_view name, const Json& body) {
    const std::string json = body.Compact();
    RequireLength("event's name", name, 1, MaxNameLength);
    RequireAtMost("bytes in the event", json.size(), MaxBodyBytes);

    const std::string& player = call.Caller.MasterId;
    const int number = call.Db.Count("SELECT ifnull(max(number), 0) + 1 FROM events WHERE player = ?", {player});
    call.Db.Run("INSERT INTO events VALUES (?, ?, ?, ?, ?)", {player, number, name, json, call.Now});
    // Numbers rise by one, so one delete for each insert is enough: event 201 removes number 1 and
    // leaves 2 to 201. A lowered EventsKept would not clear the older rows that are already
    // stored.
    call.Db.Run("DELETE FROM events WHERE player = ? AND number = ?", {player, number - EventsKept});
}

std::vector<Api::PlayerEvent> Latest(Call& call) {
    std::vector<Api::PlayerEvent> events;
    for (const Row& row :
         call.Db.All("SELECT name, body FROM events WHERE player = ? ORDER BY number", {call.Caller.MasterId})) {
        events.push_back({row.Text(0), Json::Parse(row.Text(1))});
    }
    return events;
}

}  // namespace Halvex::Server::PlayerEvents
