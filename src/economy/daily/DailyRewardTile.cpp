#include "economy/daily/DailyRewardTile.h"

#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/daily/DailyRewardsService.h"
#include "economy/daily/DailyRewardsViewModel.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "social/notifications/NotificationService.h"

namespace Halvex {

void DailyRewardTile::Init(DailyRewardsViewModel& viewModel, std::shared_ptr<PlayerDataDailyReward> reward, int day) {
    _rewardsViewmodel = viewModel;
    _reward = std::move(reward);
    _day = day;
    _canClaimReward = false;

    const TitleDataReward& prize = _reward->Reward;
    _claimRewardText->Object().SetActive(false);
    _claimableBackgroundImage->Object().SetActive(false);
    _rewardImage->SetSprite(Service<EconomyService>::Get()->GetIconForReward(&prize));
    _rewardValueText->SetText(prize.IsCurrency ? std::to_string(prize.Amount) : "");

    // A day that was claimed before the streak was lost must not look as if it were still to be had.
    _rewardImage->SetAlpha(_reward->Claimed ? 0 : 1);
    _rewardClaimedGroup->SetAlpha(_reward->Claimed ? 1 : 0);
}

void DailyRewardTile::OnClick() {
    _canClaimReward ? ClaimReward() : WiggleHourGlass();
}

void DailyRewardTile::ClaimReward() {
    PlaySound("RewardClaimed");
    if (!Service<NetworkService>::Get()->HasConnectivity()) return ShowFeedback(Translate("offline"));

    LockTile();
    if (_reward->Reward.IsCurrency) return _rewardsViewmodel->RewardClaimed(*_reward, Object().Position());

    const Ref<DailyRewardsService> dailyRewards = Service<DailyRewardsService>::Get();
    dailyRewards->ClaimRewardForDay(_day, {this, &DailyRewardTile::OnClaimedReward});
    _reward->Claimed = true;
    dailyRewards->CheckClaimedAmount();
}

void DailyRewardTile::SetLockState() {
    _reward->Claimed ? LockTile() : UnlockTile();
}

void DailyRewardTile::UnlockTile() {
    _canClaimReward = true;
    _claimableBackgroundImage->SetAlpha(1);
    _claimableBackgroundImage->Object().SetActive(true);
    ShowClaimText("claim");
    Pop().WithId("rewardtile");
}

void DailyRewardTile::LockTile() {
    constexpr float Fade = 0.1f;

    _canClaimReward = false;
    Pop();
    ShowClaimText("claimed");
    TweenAlpha(*_claimableBackgroundImage, 0, Fade);
    TweenAlpha(*_rewardClaimedGroup, 1, Fade);
    TweenAlpha(*_rewardImage, 0, Fade);
}

void DailyRewardTile::WiggleHourGlass() const {
    _rewardsViewmodel->WiggleHourGlass();
}

void DailyRewardTile::OnCreate() {
    _defaultScale = Object().LocalScale();
}

Tween DailyRewardTile::Pop() {
    KillTweens(Object());
    Object().SetLocalScale(_defaultScale);
    return WobbleScale(Object(), DailyRewardsViewModel::CountPunch(_defaultScale));
}

void DailyRewardTile::ShowClaimText(std::string_view term) {
    _claimRewardText->SetTerm(term);
    _claimRewardText->Object().SetActive(true);
}

void DailyRewardTile::PaintPath(Color color) {
    if (_nextRewardPath) _nextRewardPath->SetTint(color);
}

}  // namespace Halvex
