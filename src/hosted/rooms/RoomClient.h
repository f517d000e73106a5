#pragma once

#include <string>

#include "base/Event.h"

namespace Halvex {

/// The service that seats players in rooms for a match.
class RoomClient {
public:
    virtual ~RoomClient() = default;

    virtual void Connect() = 0;
    virtual void JoinRandomRoom() = 0;
    /// Its maker joins it.
    virtual void CreateRoom(int maxPlayers) = 0;
    /// In the current room; 0 without one.
    virtual int PlayerCount() const = 0;

    Event<> OnConnected;
    Event<> OnJoinedRoom;
    /// With a return code and a message.
    Event<int, const std::string&> OnJoinRandomFailed;
};

}  // namespace Halvex
