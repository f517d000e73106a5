/*
 * Keeps a copy of the room as the server last described it, and asks for it anew while that copy
 * has an id. Entering, refreshing and failing all end in `Refresh`, which replaces the copy and
 * decides whether the countdown runs.
 */
#include "hosted/rooms/ServerRoomClient.h"

namespace Halvex {
namespace {

constexpr float RefreshSeconds = 0.5f;

}  // namespace

ServerRoomClient::ServerRoomClient(ServerConnection& server) : _server(server) {
    server.OnFrame.Subscribe(this, &ServerRoomClient::OnFrame);
}

// Dropping the copy first stops the refreshing at once, while `OnConnected` waits for the server's
// answer.
void ServerRoomClient::Connect() {
    Refresh({});
    _server.Send(Api::LeaveRoom{}, {this, [this] { OnConnected.Raise(); }}, {this, &ServerRoomClient::OnFailure});
}

void ServerRoomClient::JoinRandomRoom() {
    const auto onFailure = [this](const BackendError& error) {
        OnJoinRandomFailed.Raise(static_cast<int>(error.Code), error.Message);
    };
    _server.Send(Api::JoinRandomRoom{}, {this, &ServerRoomClient::Enter}, {this, onFailure});
}

void ServerRoomClient::CreateRoom(int maxPlayers) {
    _server.Send(Api::CreateRoom{maxPlayers}, {this, &ServerRoomClient::Enter}, {this, &ServerRoomClient::OnFailure});
}

void ServerRoomClient::Enter(const Api::Room& room) {
    Refresh(room);
    OnJoinedRoom.Raise();
}

// A room without an id means no room. The countdown starts only here, so the half second runs from
// an answer's arrival, not from the request.
void ServerRoomClient::Refresh(const Api::Room& room) {
    _room = room;
    _nextRefresh.Stop();
    if (!room.Id.empty()) _nextRefresh.Start(RefreshSeconds);
}

void ServerRoomClient::OnFailure(const BackendError& error) {
    Log::Error("Room service: {}", error.Report());
    Refresh({});
}

void ServerRoomClient::OnFrame(float seconds) {
    if (!_nextRefresh.RunsOut(seconds)) return;
    _server.Send(Api::GetRoom{}, {this, &ServerRoomClient::Refresh}, {this, &ServerRoomClient::OnFailure});
}

}  // namespace Halvex
