/*
 * Ties this device's id to a backend account or releases it. Both linking functions send the same
 * forced request and differ in what follows: one restarts the game on success, the other tries
 * again after a connection error.
 */
#include "online/signin/DeviceLink.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/device/Device.h"
#include "engine/routine/Pending.h"
#include "online/backend/BackendRequest.h"
#include "shared/api/AccountApi.h"

namespace Halvex {
namespace {

constexpr float RelinkRetrySeconds = 2;

Api::LinkDevice ForcedDeviceLink() {
    return {.DeviceId = Device::Get().Id(), .Force = true};
}

}  // namespace

void UnlinkDevice::UnlinkBackendDevice(std::string deviceID, Action<> onSuccess, Action<BackendErrorCode> onFailure) {
    SendToBackend(Api::UnlinkDevice{std::move(deviceID)}, IgnoringAnswer(std::move(onSuccess)),
                  LogReportAndPassCode(std::move(onFailure)));
}

void LinkDeviceAndRestart(Owner& owner) {
    const auto restart = [] {
        Log::Info("Linked this device to the recovered account, authentication is complete");
        Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::RecoveredAccount);
    };
    SendToBackend(ForcedDeviceLink(), {&owner, restart}, LogReport());
}

Routine RelinkDeviceRoutine() {
    while (true) {
        Pending link;
        // Starts as false in each round, so a connection error in one try cannot cause another
        // round after the next.
        bool unreachable = false;
        const auto onFailure = [&unreachable](BackendErrorCode code) {
            unreachable = code == BackendErrorCode::ConnectionError;
        };
        SendToBackend(ForcedDeviceLink(), link.EndsWith(), LogReportAndPassCode(link.EndsWith(onFailure)));
        co_await link;
        // Success ends the loop, and so does a refusal with any code but ConnectionError. Two
        // connection errors followed by a success make three requests, with a wait of 2 seconds
        // after each of the first two.
        if (!unreachable) co_return;
        co_await Seconds(RelinkRetrySeconds);
    }
}

}  // namespace Halvex
