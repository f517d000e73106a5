#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "online/backend/HalvexError.h"
#include "shared/api/AccountRecords.h"

namespace Halvex {

/// The remote calls on the player's own account.
class ProfileRemote : public Owner {
public:
    using Failure = Action<const HalvexError&>;

    /// Renames the player at the backend; the local record is the caller's to change.
    void UpdateDisplayNameRemote(std::string newName, Action<> onSuccess = {}, Failure onFailure = {});
    void UpdateAvatar(std::string newAvatarURL, Action<> onSuccess, Failure onFailure);
    /// Once the backend has deleted the account, and only then, nothing of it stays on the device.
    void DeleteAccount(std::string playerID, Action<> onSuccess, Failure onFailure);

    void GetUser(std::string displayName, Action<const AccountInfo&> onSuccess, Action<BackendErrorCode> onFailure);
    Routine RefreshAccountInfo(Action<> onSuccess);
};

}  // namespace Halvex
