/*
 * Sends one request to the backend and hands both callbacks over with it; nothing is awarded or
 * remembered here.
 */
#include "economy/rewards/OneOffRewards.h"

#include "online/backend/CloudCall.h"

namespace Halvex {

void OneOffRewards::ClaimOneOffReward(OneOffRewardType rewardType, Action<> onSuccess,
                                      Action<const HalvexError&> onFailure) const {
    // The reward travels by its enumerator's name, so renaming an enumerator changes what the
    // backend receives.
    const CloudCall call{.Name = "CheckRewardClaimState",
                         .Arguments = {{"rewardType", EnumName(rewardType)}},
                         .WithTitleDataVersion = true};
    call.Send(std::move(onSuccess), std::move(onFailure));
}

}  // namespace Halvex
