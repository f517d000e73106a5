#pragma once

#include <memory>

#include "base/DateTime.h"
#include "economy/daily/DailyRewardsRemote.h"
#include "online/connectivity/NetworkService.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex {

using SharedRewardEvent = std::shared_ptr<PlayerDataDailyRewardEvent>;

/// Keeps the day streak, and takes the player through one daily-reward event after another. Coming back on the next
/// calendar day, in UTC, adds a day to the streak; coming back later loses it.
class DailyRewardsService : public Component {
public:
    /// The step of start-up that resumes the player's event, or starts the next.
    Routine InitDailyRewards();
    void ShowDailyRewards();
    /// Stores the active event's claims, and completes it once all of its days are claimed.
    void CheckClaimedAmount();
    /// No event pays items yet, so this grants nothing and never answers.
    void ClaimRewardForDay(int /*day*/, Action<bool> /*onComplete*/) {}

    /// Null when there is none. It is a copy, since the backend may replace the player's record at any time.
    const SharedRewardEvent& ActiveDailyRewardEvent() const { return _activeEvent; }
    int DayStreak() const { return _dayStreak; }
    TimeSpan TimeUntilNextUnlock() const;
    bool RewardScreenActive() const { return _rewardScreenActive; }
    void SetRewardScreenActive(bool active) { _rewardScreenActive = active; }
    DailyRewardsRemote& Remote() { return _remote; }

    Event<> DayStreakChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnNetworkServiceStatusChanged(NetworkService::ConnectionType connection);
    /// From the stored unlock; without one, today becomes the day of the last unlock.
    void RestoreWindow();
    void CheckForRewardProgress();
    Routine RewardUnlocked();
    /// Today becomes the day of the last unlock.
    void RestartWindow(int dayStreak);
    void SetNextUnlockTime();
    void SetUnlockTimeToMidnight();

    Routine CheckForDailyRewardEventsRoutine(ReadOnlyPlayerData& data);
    void StartNextEvent(ReadOnlyPlayerData& data);
    void TakePartIn(const PlayerDataDailyRewardEvent& event);
    void CheckDailyRewardExpiry();
    void SaveActiveEvent() const;

    DailyRewardsRemote _remote;
    SharedRewardEvent _activeEvent;
    int _dayStreak = 0;
    DateTime _lastUnlockDateTime;
    DateTime _nextUnlockDateTime;
    bool _rewardScreenActive = false;
};

}  // namespace Halvex
