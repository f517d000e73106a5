#pragma once

#include "base/DateTime.h"

namespace Halvex::inline ClientServerShared {

struct HalvexTitleData;
struct HTDDailyRewardEvent;
struct PlayerDataDailyRewardEvent;
struct ReadOnlyPlayerData;

/// A player takes part in one daily-reward event at a time, and in each only once. The pointers lead into the records
/// that were handed in.
namespace DailyRewardEventUtils {

bool IsDailyRewardEventActive(const PlayerDataDailyRewardEvent& event);
PlayerDataDailyRewardEvent* GetPlayerActiveDailyRewardEvent(ReadOnlyPlayerData& data);
bool IsPlayerInActiveDailyRewardEvent(const ReadOnlyPlayerData& data);

/// The first event that the player has not had yet, whatever its validity dates; null while another is active.
const HTDDailyRewardEvent* GetNewAvailableDailyRewardEvent(const HalvexTitleData& titleData,
                                                           const ReadOnlyPlayerData& data);
bool IsNewDailyRewardEventAvailable(const HalvexTitleData& titleData, const ReadOnlyPlayerData& data);
/// False when no event is available.
bool StartNewDailyRewardEvent(const HalvexTitleData& titleData, ReadOnlyPlayerData& data, DateTime deviceTime);

}  // namespace DailyRewardEventUtils

}  // namespace Halvex::inline ClientServerShared
