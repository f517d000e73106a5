#include "economy/daily/DailyRewardsRemote.h"

#include "engine/routine/Pending.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientReadOnlyPlayerData.h"

namespace Halvex {

Routine DailyRewardsRemote::StartNewAvailableDailyRewardEvent(ClientReadOnlyPlayerData& data, Action<> onSuccess,
                                                              Action<const HalvexError&> onFailure) {
    const auto onStarted = [&](const HalvexServerResponse& response) {
        if (!data.RefreshFromJSON(response.Data())) return onFailure(HalvexErrorCode::Unknown);
        onSuccess();
    };
    Pending start;
    CloudCall{.Name = "StartNewAvailableDailyRewardEvent", .WithTitleDataVersion = true}.SendAndRead(
        start.EndsWith(onStarted), start.EndsWith(onFailure));
    co_await start;
}

}  // namespace Halvex
