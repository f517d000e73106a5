#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "shared/api/BackendErrorCode.h"

// Which account this device logs in to.
namespace Halvex {

namespace UnlinkDevice {

void UnlinkBackendDevice(std::string deviceID, Action<> onSuccess, Action<BackendErrorCode> onFailure);

}  // namespace UnlinkDevice

/// The last step of recovering an account: moves the device to the session's account, and restarts the game on it.
void LinkDeviceAndRestart(Owner& owner);

/// Undoes an unlinking. Without its device the account is lost, so this keeps trying while the backend is out of reach.
Routine RelinkDeviceRoutine();

}  // namespace Halvex
