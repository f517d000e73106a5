#pragma once

#include <string>

#include "shared/api/Operation.h"

// The room service. A player has one seat at most, and loses it after `Room::SeatSeconds` without a `GetRoom`.
namespace Halvex::Api {

struct Room {
    static constexpr int SeatSeconds = 30;

    /// Empty, with no players, for a caller who is in no room.
    std::string Id;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    HALVEX_WIRE_FIELDS(Id, PlayerCount, MaxPlayers)
};

/// Refused with `NoOpenRoom` when every room is full.
struct JoinRandomRoom {
    HALVEX_OPERATION(JoinRandomRoom, Room)
    HALVEX_WIRE_FIELDS()
};

struct CreateRoom {
    HALVEX_OPERATION(CreateRoom, Room)
    int MaxPlayers = 2;
    HALVEX_WIRE_FIELDS(MaxPlayers)
};

struct GetRoom {
    HALVEX_OPERATION(GetRoom, Room)
    HALVEX_WIRE_FIELDS()
};

struct LeaveRoom {
    HALVEX_OPERATION(LeaveRoom, Done)
    HALVEX_WIRE_FIELDS()
};

}  // namespace Halvex::Api
