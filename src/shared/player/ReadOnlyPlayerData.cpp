#include "shared/player/ReadOnlyPlayerData.h"

#include "shared/titledata/HalvexTitleData.h"

namespace Halvex::inline ClientServerShared {

PlayerDataDailyRewardEvent::PlayerDataDailyRewardEvent(const HTDDailyRewardEvent& event, DateTime startDate)
    : DailyRewardEventID(event.ID), StartDate(startDate) {
    // Rewards are copied, so a started event keeps its own even if the title data changes; an
    // event without days gives an empty list.
    for (const TitleDataReward& reward : event.Days) Days.push_back({.Reward = reward});
}

}  // namespace Halvex::inline ClientServerShared
