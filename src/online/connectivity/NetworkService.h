#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "hosted/connectivity/ConnectivityStatus.h"

namespace Halvex {

class ConnectivityChecker;

/// Says whether the device reaches the internet, and whether the game is in online mode. As shipped neither is ever
/// true, since only `OnlineEntry` starts the checker and the way into online mode.
class NetworkService : public Component {
public:
    enum class ConnectionType { Connected, Disconnected };

    NetworkService();
    ~NetworkService() override;

    ConnectivityStatus Status() const { return _status; }
    bool HasConnectivity() const { return _status == ConnectivityStatus::Connected; }
    bool InOnlineMode() const { return _inOnlineMode; }
    bool EnablingOnlineMode() const { return _enablingOnlineMode; }

    /// Online mode is switched off in this version of the game, so this does nothing.
    void TryEnableOnlineMode() {}
    void ForceOfflineMode();

    /// Starts the checker, which then keeps checking, and waits for its first answer. Here a walled garden counts as
    /// connected.
    Routine CheckConnection(Action<ConnectionType> onComplete);

    /// Marks an entry into online mode as under way. Either of the two handlers below ends it.
    void BeginEnablingOnlineMode() { _enablingOnlineMode = true; }
    /// A player with a session only catches up; one without goes through the start-up chain.
    void OnConnectionChecked(ConnectionType connection);
    void EnableOnlineModeThroughChain();

    Event<bool> OnOnlineModeChanged;
    Event<ConnectionType> OnNetworkServiceStatusChanged;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnCheckFinished();
    void OnCheckTimedOut();
    void Disconnect();

    Routine TryEnableOnlineModeRoutine();
    void EnterOnlineMode();

    std::unique_ptr<ConnectivityChecker> _checker;
    ConnectivityStatus _status = ConnectivityStatus::NoDNSConnection;
    bool _inOnlineMode = false;
    bool _enablingOnlineMode = false;
};

}  // namespace Halvex
