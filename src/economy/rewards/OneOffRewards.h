#pragma once

#include "base/Action.h"
#include "online/backend/HalvexError.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex {

/// The rewards that a player can have only once.
class OneOffRewards {
public:
    /// Asks the backend for its consent. On success the caller awards the reward itself.
    void ClaimOneOffReward(OneOffRewardType rewardType, Action<> onSuccess, Action<const HalvexError&> onFailure) const;
};

}  // namespace Halvex
