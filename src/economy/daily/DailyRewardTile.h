#pragma once

#include <memory>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/scene/Component.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex {

class CanvasGroup;
class DailyRewardsViewModel;
class Image;
class Text;
class Tween;

struct DailyRewardTileFields {
    Ref<Image> _rewardImage;
    Ref<Image> _claimableBackgroundImage;
    Ref<Text> _claimRewardText;
    Ref<Text> _rewardValueText;
    Ref<CanvasGroup> _rewardClaimedGroup;
    /// The last tile has none.
    Ref<Image> _nextRewardPath;
    Color _completePathColour;
    Color _defaultPathColour;
};

/// One day of the daily-reward popup. It can be claimed once the streak's count-up has reached it.
class DailyRewardTile : public Wired<DailyRewardTileFields> {
public:
    void Init(DailyRewardsViewModel& viewModel, std::shared_ptr<PlayerDataDailyReward> reward, int day);
    void OnClick();
    /// Needs a connection; without one the tile stays claimable.
    void ClaimReward();

    void SetLockState();
    void UnlockTile();
    /// Shows it as claimed.
    void LockTile();
    void GoToNextRewardPath() { PaintPath(_completePathColour); }
    void ResetRewardPath() { PaintPath(_defaultPathColour); }
    void WiggleHourGlass() const;
    /// A claimed item needs nothing more from its tile.
    void OnClaimedReward(bool /*success*/) {}

private:
    void OnCreate() override;
    Tween Pop();
    void ShowClaimText(std::string_view term);
    void PaintPath(Color color);

    Ref<DailyRewardsViewModel> _rewardsViewmodel;
    std::shared_ptr<PlayerDataDailyReward> _reward;
    int _day = 0;
    bool _canClaimReward = false;
    Vec3 _defaultScale{1};
};

}  // namespace Halvex
