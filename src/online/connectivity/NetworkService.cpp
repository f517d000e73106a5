/*
 * Keeps two separate states, the last status from the connectivity checker and whether the game is
 * in online mode, and raises an event for changes in each. The checker's callbacks update the
 * status and drop online mode when the connection goes. The way in starts at OnConnectionChecked,
 * which either refreshes an existing session or runs the start-up chain, and both paths end in
 * EnterOnlineMode. `_enablingOnlineMode` marks an entry under way, so a path that gives up has to
 * clear it or callers would go on waiting.
 */
#include "online/connectivity/NetworkService.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/routine/Pending.h"
#include "hosted/connectivity/ConnectivityChecker.h"
#include "online/Hosted.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkLoadingController.h"

namespace Halvex {
namespace {

constexpr ConnectivityTimes CheckTimes{
    .SecondsBetweenWhileConnected = 10, .SecondsBetweenWhileNotConnected = 1, .TimeoutSeconds = 5};

// Wider than HasConnectivity, which accepts Connected alone.
bool ReachesANetwork(ConnectivityStatus status) {
    return status == ConnectivityStatus::Connected || status == ConnectivityStatus::WalledGarden;
}

}  // namespace

NetworkService::NetworkService() = default;
NetworkService::~NetworkService() = default;

void NetworkService::ForceOfflineMode() {
    // The event is raised only when the mode really was on, so this can be called every frame
    // without flooding listeners.
    if (std::exchange(_inOnlineMode, false)) OnOnlineModeChanged.Raise(false);
}

Routine NetworkService::CheckConnection(Action<ConnectionType> onComplete) {
    bool connected = false;
    try {
        Pending check;
        // Subscribed before Start, so that an answer given during Start is not missed.
        _checker->OnCheckFinished.Subscribe(check.EndsWith());
        _checker->Start();
        co_await check;
        connected = ReachesANetwork(_checker->Status());
    } catch (const std::exception& error) {
        // A check that throws is reported as Disconnected, so the caller still gets an answer.
        Log::Exception(error);
    }
    onComplete(connected ? ConnectionType::Connected : ConnectionType::Disconnected);
}

void NetworkService::OnConnectionChecked(ConnectionType connection) {
    const Ref<ProfileService> account = Service<ProfileService>::Get();
    if (connection == ConnectionType::Disconnected) {
        Log::Error("TryEnableOnlineMode: No connection so not enabling online mode)");
        _enablingOnlineMode = false;
    } else if (account->IsLoggedIn()) {
        Log::Info("Enabling online mode for already logged in user..");
        // `_enablingOnlineMode` stays set during the refresh; EnterOnlineMode clears it
        // afterwards.
        account->RefreshPotentialMissedData({this, &NetworkService::EnterOnlineMode});
    } else {
        EnableOnlineModeThroughChain();
    }
}

void NetworkService::EnableOnlineModeThroughChain() {
    Log::Info("Enabling online mode for not logged in user..");
    const auto onError = [this](const std::exception& error) {
        Log::Error("TryEnableOnlineModeRoutine Error In Coroutine = {}", error.what());
        _enablingOnlineMode = false;
    };
    // Clears the flag on a normal end as well, because the routine can finish without having
    // entered online mode.
    RunRoutine(*this, TryEnableOnlineModeRoutine(), {this, [this] { _enablingOnlineMode = false; }}, {this, onError});
}

void NetworkService::OnCreate() {
    Service<NetworkService>::Register(this);
    _checker = Hosted().CreateConnectivityChecker(CheckTimes);
    _checker->OnCheckFinished.Subscribe(this, &NetworkService::OnCheckFinished);
    _checker->OnTimedOut.Subscribe(this, &NetworkService::OnCheckTimedOut);
}

void NetworkService::OnDestroy() {
    Service<NetworkService>::Unregister(this, true);
}

void NetworkService::OnCheckFinished() {
    // `exchange` stores the new status and returns the old one, so only a change gets past this
    // line. Connected after Connected returns; Connected after NoDNSConnection goes on to raise
    // the event.
    if (std::exchange(_status, _checker->Status()) == _checker->Status()) return;
    if (ReachesANetwork(_status)) OnNetworkServiceStatusChanged.Raise(ConnectionType::Connected);
    if (_status == ConnectivityStatus::NoDNSConnection) Disconnect();
}

void NetworkService::OnCheckTimedOut() {
    Log::Error("The internet connection check timed out: {}", EnumName(_checker->Status()));
    if (std::exchange(_status, _checker->Status()) != _checker->Status()) Disconnect();
}

void NetworkService::Disconnect() {
    // Cleared before the events, so that listeners who ask InOnlineMode already get false. Unlike
    // ForceOfflineMode, this raises the event even when the mode was off.
    _inOnlineMode = false;
    OnOnlineModeChanged.Raise(false);
    OnNetworkServiceStatusChanged.Raise(ConnectionType::Disconnected);
}

Routine NetworkService::TryEnableOnlineModeRoutine() {
    Pending chain;
    bool connected = false;
    Service<LoadingController>::Get()->NetworkLoadingController().ConnectToRemoteServices(
        chain.EndsWith([&connected](bool completed) { connected = completed; }));
    co_await chain;

    if (!connected) {
        Log::Error("Failed to connect to services, NOT enabling online mode!");
    } else if (!Service<ProfileService>::Get()->IsLoggedIn()) {
        // A completed chain is not enough: its own login step logs nobody in, so the session is
        // checked separately.
        Log::Error("ConnectToServices failed to log the player in");
    } else {
        EnterOnlineMode();
    }
}

void NetworkService::EnterOnlineMode() {
    // Lost on the way in, the connection would raise no further change to take the game offline again.
    if (_status == ConnectivityStatus::NoDNSConnection) return OnConnectionChecked(ConnectionType::Disconnected);
    Log::Info("Enabling Online Mode");
    // Both flags are settled before the event, so listeners see the finished state.
    _inOnlineMode = true;
    _enablingOnlineMode = false;
    OnOnlineModeChanged.Raise(true);
}

}  // namespace Halvex
