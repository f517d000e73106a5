#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "shared/titledata/TitleDataReward.h"

namespace Halvex::inline ClientServerShared {

struct HTDDailyRewardEvent;

struct PlayerDataDailyReward {
    TitleDataReward Reward;
    bool Claimed = false;
    bool Unlocked = false;
    std::optional<DateTime> UnlockDate;
    HALVEX_JSON_FIELDS(Reward, Claimed, Unlocked, UnlockDate)
};

/// One player's way through a daily-reward event.
struct PlayerDataDailyRewardEvent {
    PlayerDataDailyRewardEvent() = default;
    /// Starts the event with every day locked and unclaimed. `startDate` is the device's time, not the game clock's.
    PlayerDataDailyRewardEvent(const HTDDailyRewardEvent& event, DateTime startDate);

    std::string DailyRewardEventID;
    DateTime StartDate;
    std::vector<PlayerDataDailyReward> Days;
    bool Completed = false;
    bool Expired = false;
    HALVEX_JSON_FIELDS(DailyRewardEventID, StartDate, Days, Completed, Expired)
};

enum class OneOffRewardType { Facebook };
HALVEX_ENUM_NAMES(OneOffRewardType, Facebook)

struct ReadOnlyPlayerDataOneOffRewards {
    bool FacebookLoginReward = false;
    HALVEX_JSON_FIELDS(FacebookLoginReward)
};

/// The player's record that the backend writes. The game keeps the latest copy that it received.
struct ReadOnlyPlayerData {
    std::string TitleDataVersion;
    /// Set once the backend has set the new player up.
    bool InitizedRemotely = false;
    std::vector<PlayerDataDailyRewardEvent> DailyRewardEvents;
    std::set<std::string> ClaimedMailGifts;
    ReadOnlyPlayerDataOneOffRewards OneOffRewards;
    HALVEX_JSON_FIELDS(TitleDataVersion, InitizedRemotely, DailyRewardEvents, ClaimedMailGifts, OneOffRewards)
};

}  // namespace Halvex::inline ClientServerShared
