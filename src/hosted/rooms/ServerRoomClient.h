#pragma once

#include "hosted/Countdown.h"
#include "hosted/backend/ServerConnection.h"
#include "hosted/rooms/RoomClient.h"
#include "shared/api/RoomApi.h"

namespace Halvex {

/// Rooms on halvex-server. Asking after the room at intervals both counts its players and keeps the seat.
class ServerRoomClient final : public RoomClient, public Owner {
public:
    explicit ServerRoomClient(ServerConnection& server);

    void Connect() override;
    void JoinRandomRoom() override;
    void CreateRoom(int maxPlayers) override;
    int PlayerCount() const override { return _room.PlayerCount; }

private:
    void Enter(const Api::Room& room);
    void Refresh(const Api::Room& room);
    void OnFailure(const BackendError& error);
    void OnFrame(float seconds);

    ServerConnection& _server;
    Api::Room _room;
    Countdown _nextRefresh;
};

}  // namespace Halvex
