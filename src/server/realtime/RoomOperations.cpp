/*
 * Seats players in rooms that exist only as rows in `seats`: a room begins with its first seat and
 * is gone with its last. Each seat carries the room's size and an expiry. No timer runs here;
 * expired seats are swept when someone asks for their room or joins one.
 */
#include "server/core/Router.h"
#include "server/core/Secrets.h"
#include "shared/api/RoomApi.h"

namespace Halvex::Server {
namespace {

constexpr int LargestRoom = 8;

DateTime SeatExpiry(const Call& call) {
    return call.Now + std::chrono::seconds(Api::Room::SeatSeconds);
}

void FreeAbandonedSeats(Call& call) {
    call.Db.Run("DELETE FROM seats WHERE expires <= ?", {call.Now});
}

// Asking also renews the caller's seat, so a player keeps it by asking again before it expires.
// The sweep comes first, or a lapsed seat would be revived.
Api::Room GetRoom(Call& call, const Api::GetRoom&) {
    FreeAbandonedSeats(call);
    const auto seat = call.Db.First("UPDATE seats SET expires = ? WHERE player = ? RETURNING room, room_size",
                                    {SeatExpiry(call), call.Caller.MasterId});
    if (!seat) return {};
    return {seat->Text(0), call.Db.Count("SELECT count(*) FROM seats WHERE room = ?", {seat->Text(0)}),
            static_cast<int>(seat->Number(1))};
}

Api::Room TakeSeat(Call& call, const std::string& room, int64_t roomSize) {
    call.Db.Run("REPLACE INTO seats VALUES (?, ?, ?, ?)", {call.Caller.MasterId, room, roomSize, SeatExpiry(call)});
    return GetRoom(call, {});
}

Api::Done LeaveRoom(Call& call, const Api::LeaveRoom&) {
    call.Db.Run("DELETE FROM seats WHERE player = ?", {call.Caller.MasterId});
    return {};
}

Api::Room JoinRandomRoom(Call& call, const Api::JoinRandomRoom&) {
    FreeAbandonedSeats(call);
    // Done before the search, so the caller's old seat neither fills a place nor keeps an
    // otherwise empty room on offer.
    LeaveRoom(call, {});
    // A room of size 4 with 3 seats taken qualifies, one with 4 does not.
    const auto open = call.Db.First(
        "SELECT room, room_size FROM seats GROUP BY room HAVING count(*) < room_size ORDER BY random() LIMIT 1");
    Require(open.has_value(), BackendErrorCode::NoOpenRoom, "No room has a free seat.");
    return TakeSeat(call, open->Text(0), open->Number(1));
}

Api::Room CreateRoom(Call& call, const Api::CreateRoom& request) {
    Require(request.MaxPlayers >= 1 && request.MaxPlayers <= LargestRoom, BackendErrorCode::InvalidParams,
            "No room has that many seats.");
    return TakeSeat(call, NewId(), request.MaxPlayers);
}

}  // namespace

void AddRoomOperations(Router& router) {
    router.Add(JoinRandomRoom, CreateRoom, GetRoom, LeaveRoom);
}

}  // namespace Halvex::Server
