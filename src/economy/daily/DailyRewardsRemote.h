#pragma once

#include "engine/routine/Routine.h"
#include "online/backend/HalvexError.h"

namespace Halvex {

class ClientReadOnlyPlayerData;

/// The backend's side of the daily rewards.
class DailyRewardsRemote : public Owner {
public:
    /// On success the backend's record, with the new event in it, has replaced the one in `data`. A `data` that is gone
    /// by the time the answer comes fails the call.
    Routine StartNewAvailableDailyRewardEvent(ClientReadOnlyPlayerData& data, Action<> onSuccess,
                                              Action<const HalvexError&> onFailure);
};

}  // namespace Halvex
