#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/RisingPitch.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Wobble.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class DailyRewardTile;
class Text;

struct DailyRewardsViewModelFields {
    Ref<Text> _dayStreakNumber;
    Ref<Text> _timeRemaining;
    Ref<SceneObject> _hourGlass;
    /// Dims all but the first tile.
    Ref<CanvasGroup> _tutorialGreyOut;
    Ref<SceneObject> _comebackTomorrow;
    std::vector<Ref<DailyRewardTile>> _dailyRewardSquares;
};

/// The popup with the days of an event. It counts the streak up tile by tile, which makes those tiles claimable.
class DailyRewardsViewModel : public Wired<DailyRewardsViewModelFields, Popup> {
public:
    /// Without an event there are no tiles.
    void Show(std::shared_ptr<PlayerDataDailyRewardEvent> rewardEvent);
    /// Counts again from the first tile.
    void StartStreakCountUpRoutine();
    void RewardClaimed(PlayerDataDailyReward& reward, Vec3 tilePosition);
    void WiggleHourGlass();

    /// What the streak's number and each tile do as the count reaches them.
    static Punch CountPunch(Vec3 scale) {
        return {.Amount = scale, .Duration = StepSeconds, .Vibrato = 1, .Elasticity = 0.1f};
    }

private:
    static constexpr float StepSeconds = 0.4f;
    static constexpr int LongestStreak = 10;

    void OnCreate() override;
    void OnHidePopup() override;

    void SetUpTiles();
    int DaysShown() const;
    Routine StartRewardCountdownRoutine();
    Routine StreakCountUpRoutine();
    void CountUpTo(int day);
    void ShowTutorial();

    std::shared_ptr<PlayerDataDailyRewardEvent> _dailyRewardEvent;
    Vec3 _hourGlassScale{1};
    Quat _hourGlassRotation;
    Tween _entrance;
    RoutineHandle _countUp;
    RisingPitch _tilePitchIncrease{RisingPitch::Semitone};
    bool _tutorialActive = false;
};

}  // namespace Halvex
