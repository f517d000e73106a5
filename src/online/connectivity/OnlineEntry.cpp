/*
 * Polls every frame for the moment to enter online mode and runs one attempt at a time. An attempt
 * checks the connection, then either resumes an existing session or logs in and runs the start-up
 * chain, and finally waits for NetworkService to settle the result. The enabling flag in
 * NetworkService is shared by both sides: it is set here before the attempt and cleared there.
 */
#include "online/connectivity/OnlineEntry.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/device/Clock.h"
#include "hosted/backend/BackendClient.h"
#include "online/Hosted.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkService.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {
namespace {

using ConnectionType = NetworkService::ConnectionType;

constexpr float RetrySeconds = 5;

}  // namespace

void OnlineEntry::OnApplicationPause(bool paused) {
    _paused = paused;
}

void OnlineEntry::OnUpdate() {
    // A deleted account has no session either, and what is left of it must not reach the next one.
    if (Service<LoadingController>::Get()->IsRestarting()) return;
    // Leaving online mode when the session is gone is what lets IsDue start a new attempt, since
    // it refuses while the mode is on.
    if (!Hosted().Backend().IsLoggedIn()) Service<NetworkService>::Get()->ForceOfflineMode();
    if (!IsDue()) return;
    _attempted = true;
    // Has to come before the routine starts: the flag keeps IsDue false in the following frames,
    // and EnterRoutine waits on it. After an exception the error handler clears it.
    Service<NetworkService>::Get()->BeginEnablingOnlineMode();
    const auto onError = [](const std::exception& error) {
        Log::Exception(error);
        Service<NetworkService>::Get()->OnConnectionChecked(ConnectionType::Disconnected);
    };
    RunRoutine(*this, EnterRoutine(), {}, {this, onError});
}

bool OnlineEntry::IsDue() const {
    // The chain works on the services of every scene.
    if (_paused || !Service<LoadingController>::Get()->AllScenesLoaded()) return false;
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    if (network->InOnlineMode() || network->EnablingOnlineMode()) return false;
    // The first attempt cannot ask for connectivity, because it is EnterRoutine that starts the
    // checker. Later ones need a connection and the end of the retry delay.
    return !_attempted || (network->HasConnectivity() && Clock::Time() >= _earliestRetryTime);
}

Routine OnlineEntry::EnterRoutine() {
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    const Ref<ProfileService> account = Service<ProfileService>::Get();

    // The reported result is not used. The stricter HasConnectivity decides below, so a walled
    // garden ends the attempt as disconnected.
    co_await network->CheckConnection({});
    if (!network->HasConnectivity()) {
        network->OnConnectionChecked(ConnectionType::Disconnected);
    } else if (_chainCompleted && account->IsLoggedIn()) {
        network->OnConnectionChecked(ConnectionType::Connected);
    } else {
        co_await LoginRoutine();
    }

    while (network->EnablingOnlineMode()) co_await NextFrame();
    if (network->InOnlineMode()) {
        _chainCompleted = true;
    } else {
        // A failure at 100 s allows the next attempt from 105 s.
        _earliestRetryTime = Clock::Time() + RetrySeconds;
    }
}

Routine OnlineEntry::LoginRoutine() {
    const Ref<ProfileService> account = Service<ProfileService>::Get();
    co_await account->LoginWithBackend();

    // The chain fetches what the set-up gave a new player only when this very login made the account.
    const bool setUp = LocalPlayer().ClientReadOnlyPlayerData().Data().InitizedRemotely;
    if (account->IsLoggedIn() && !account->NewBackendAccount() && !setUp) co_await account->RefreshCombinedInfo();

    const Ref<NetworkService> network = Service<NetworkService>::Get();
    // A new account may go on without its account info, since the chain fetches it in the new-user
    // step. For an existing one, missing info means the fetch did not succeed, and the attempt
    // ends.
    if (account->NewBackendAccount() || LocalPlayer().UserAccountInfo()) {
        network->EnableOnlineModeThroughChain();
    } else {
        network->OnConnectionChecked(ConnectionType::Disconnected);
    }
}

}  // namespace Halvex
