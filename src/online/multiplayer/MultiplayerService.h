#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Halvex {

/// A prototype of matchmaking: joins any open room or makes one for two, and waits for the other player.
class MultiplayerService : public Component {
public:
    /// There was a connection when it started.
    bool InMultiplayerMode() const { return _inMultiplayerMode; }
    bool JoiningRoom() const { return _joiningRoom; }
    bool WaitingForOpponent() const { return _waitingForOpponent; }
    bool MatchReady() const { return _matchReady; }

    void ConnectToRoomService();
    void Reset();
    void FindMatch(int level);
    void CreateRoom();
    Routine InRoomRoutine();
    void ReadyForGameBegin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnJoinedRoom();
    void OnJoinRandomFailed();

    bool _inMultiplayerMode = false;
    bool _joiningRoom = false;
    bool _waitingForOpponent = false;
    bool _matchReady = false;
};

}  // namespace Halvex
