/*
 * Decides which daily-reward event a player is in and which comes next. An event is active until
 * it is completed or expired, and while one is active no other is offered. Starting one appends it
 * to the player's record, which is also the list of events already had.
 */
#include "shared/economy/DailyRewardEventUtils.h"

#include <algorithm>

#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex::inline ClientServerShared {

namespace DailyRewardEventUtils {

bool IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event) {
    return !event.Completed && !event.Expired;
}

// The pointer leads into the vector, so starting another event may leave it dangling.
PlayerDataDailyRewardEvent* GetPlayerActiveDailyRewardEvent(ReadOnlyPlayerData& data) {
    const auto active = std::ranges::find_if(data.DailyRewardEvents, IsDailyRewardEventActive);
    return active == data.DailyRewardEvents.end() ? nullptr : &*active;
}

bool IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData& data) {
    return std::ranges::any_of(data.DailyRewardEvents, IsDailyRewardEventActive);
}

const HTDDailyRewardEvent* GetNewAvailableDailyRewardEvent(const HalvexTitleData& titleData,
                                                           const ReadOnlyPlayerData& data) {
    if (IsPlayerInActiveDailyRewardEvent(data)) return nullptr;
    for (const HTDDailyRewardEvent& event : titleData.DailyRewardEvents) {
        // Finished and expired events count as had: with A and B in the title data and A
        // completed, B is returned.
        const auto had =
            std::ranges::find(data.DailyRewardEvents, event.ID, &PlayerDataDailyRewardEvent::DailyRewardEventID);
        if (had == data.DailyRewardEvents.end()) return &event;
    }
    return nullptr;
}

bool IsNewDailyRewardEventAvailable(const HalvexTitleData& titleData, const ReadOnlyPlayerData& data) {
    return GetNewAvailableDailyRewardEvent(titleData, data) != nullptr;
}

bool StartNewDailyRewardEvent(const HalvexTitleData& titleData, ReadOnlyPlayerData& data, DateTime deviceTime) {
    const HTDDailyRewardEvent* event = GetNewAvailableDailyRewardEvent(titleData, data);
    // `event` points into the title data, not into the vector that grows here.
    if (event) data.DailyRewardEvents.emplace_back(*event, deviceTime);
    return event != nullptr;
}

}  // namespace DailyRewardEventUtils

}  // namespace Halvex::inline ClientServerShared
