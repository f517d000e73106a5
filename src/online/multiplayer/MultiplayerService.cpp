/*
 * Drives matchmaking through the room client's events and exposes the progress as flags. FindMatch
 * asks for a random room, a failed join creates one, and OnJoinedRoom ends the joining phase.
 * InRoomRoutine is a separate step that OnJoinedRoom does not start; it watches the player count
 * and marks the match ready.
 */
#include "online/multiplayer/MultiplayerService.h"

#include "core/Service.h"
#include "hosted/rooms/RoomClient.h"
#include "online/Hosted.h"
#include "online/connectivity/NetworkService.h"

namespace Halvex {
namespace {

constexpr int PlayersInAMatch = 2;

}  // namespace

void MultiplayerService::ConnectToRoomService() {
    if (!_inMultiplayerMode) return Log::Error("Tried to connect to the room service while not in multiplayer mode");
    Hosted().Rooms().Connect();
}

void MultiplayerService::Reset() {
    _joiningRoom = false;
    _waitingForOpponent = false;
    _matchReady = false;
}

void MultiplayerService::FindMatch(int /*level*/) {
    // Clears what an earlier match left behind, above all `_matchReady`, before the new search is
    // flagged.
    Reset();
    _joiningRoom = true;
    Hosted().Rooms().JoinRandomRoom();
}

void MultiplayerService::CreateRoom() {
    Log::Error("Created a room");
    Hosted().Rooms().CreateRoom(PlayersInAMatch);
}

Routine MultiplayerService::InRoomRoutine() {
    const RoomClient& rooms = Hosted().Rooms();
    _waitingForOpponent = true;
    // Any count other than 1 ends the wait: 2 goes on to the ready state, while 0 means that
    // nobody is in the room and stops the routine below.
    while (rooms.PlayerCount() == 1) {
        _waitingForOpponent = true;
        co_await NextFrame();
    }
    if (rooms.PlayerCount() == 0) co_return Log::Error("Somthing went wrong while waiting for another player");
    _waitingForOpponent = false;
    ReadyForGameBegin();
}

void MultiplayerService::ReadyForGameBegin() {
    _matchReady = true;
    Log::Error("Ready for game!");
}

void MultiplayerService::OnCreate() {
    Service<MultiplayerService>::Register(this);
    Hosted().Rooms().OnJoinedRoom.Subscribe(this, &MultiplayerService::OnJoinedRoom);
    Hosted().Rooms().OnJoinRandomFailed.Subscribe(this, &MultiplayerService::OnJoinRandomFailed);
}

void MultiplayerService::OnStart() {
    // Decided once, at the start: a connection gained or lost later does not change the mode, and
    // ConnectToRoomService refuses without it.
    _inMultiplayerMode = Service<NetworkService>::Get()->HasConnectivity();
    if (_inMultiplayerMode) ConnectToRoomService();
}

void MultiplayerService::OnDestroy() {
    Service<MultiplayerService>::Unregister(this, true);
}

void MultiplayerService::OnJoinedRoom() {
    _joiningRoom = false;
    Log::Error("Joined a room");
}

void MultiplayerService::OnJoinRandomFailed() {
    Log::Error("Failed to join room so creating one");
    // `_joiningRoom` stays set, as the search goes on in a room of the player's own.
    CreateRoom();
}

}  // namespace Halvex
