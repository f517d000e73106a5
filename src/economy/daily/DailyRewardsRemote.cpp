#include "economy/daily/DailyRewardsRemote.h"

#include "engine/routine/Pending.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientReadOnlyPlayerData.h"

namespace Halvex {

Routine DailyRewardsRemote::StartNewAvailableDailyRewardEvent(ClientReadOnlyPlayerData& data, Action<> onSuccess,
                                                              Action<const HalvexError&> onFailure) {
    const auto onStarted = [record = Ref(data), onSuccess, onFailure](const HalvexServerResponse& response) {
        if (!record || !record->RefreshFromJSON(response.Data())) return onFailure(HalvexErrorCode::Unknown);
        onSuccess();
    };
    Pending start;
    CloudCall{.Name = "StartNewAvailableDailyRewardEvent", .WithTitleDataVersion = true}.SendAndRead(
        start.EndsWith(onStarted), start.EndsWith(onFailure));
    co_await start;
}

}  // namespace Halvex
