#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// The chain of remote steps that brings the player online, strictly one after another. A step that needs the network
/// ends at once without it.
class NetworkLoadingController : public Component {
public:
    /// `onComplete` runs once: with true after the last step, with false when one of them threw.
    void ConnectToRemoteServices(Action<bool> onComplete);
    /// The last step, which a Facebook sign-in or sign-out runs again.
    Routine RefreshFriendsRoutine();

private:
    Routine ChainRoutine();
    Routine BackendLoginRoutine();
    Routine BackendNewUserRoutine();
    Routine UpdateNameForNewUserRoutine();
    Routine BackendClanCheckRoutine();
    Routine CheckForFacebookLogin();
    Routine TitleDataRoutine();
    Routine GoogleRoutine();
    Routine ReferralServiceLogin();
    Routine ConnectToRealtime();
};

}  // namespace Halvex
