/*
 * Runs the popup for a daily-reward event. `Show` sends the welcome box across the screen, fits
 * the tiles to the event's days and slides the popup in, and the end of that slide starts the
 * count-up. The count walks the tiles up to the streak, and dims the screen for a tutorial if the
 * player's record does not hold it yet. A claim comes back through `RewardClaimed`, which pays it
 * out and has `DailyRewardsService` check the event. `OnHidePopup` stops what is still running, so
 * that the next `Show` starts afresh.
 */
#include "economy/daily/DailyRewardsViewModel.h"

#include "economy/currency/CurrencyService.h"
#include "economy/daily/DailyRewardTile.h"
#include "economy/daily/DailyRewardsService.h"
#include "economy/daily/DailyRewardsWelcomeBoxViewmodel.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "gameplay/presentation/VibrationController.h"
#include "online/player/ClientPlayerInfo.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

constexpr char Tutorial[] = "DailyRewardsTutorial";
constexpr char BuildUpSound[] = "DailyRewardsBuildUp";
constexpr char StreakTween[] = "daystreaktitle";
constexpr char HourGlassTween[] = "hourglasswiggle";

Ref<DailyRewardsService> DailyRewards() {
    return Service<DailyRewardsService>::Get();
}

// The sign is dropped and whole days are cut off: 93784 seconds, which is 26 hours, 3 minutes and
// 4 seconds, reads 02:03:04.
std::string ClockText(TimeSpan span) {
    const int64_t seconds = std::abs(Whole<std::chrono::seconds>(span));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// Runs at a claim and at the end of the fade-in, so it may run twice for one tutorial; the second
// time just inserts the same key again.
void RememberTutorial() {
    ClientPlayerData& player = LocalPlayer().ClientPlayerData();
    player.Data().TutorialProgress.insert(Tutorial);
    player.Save();
}

}  // namespace

void DailyRewardsViewModel::Show(std::shared_ptr<PlayerDataDailyRewardEvent> rewardEvent) {
    Popup::Show();
    PlaySound("DailyRewardsButton");
    _tilePitchIncrease.Reset();
    StartRoutine(StartRewardCountdownRoutine());

    _holder->SetLocalPosition({-DailyRewardsWelcomeBoxViewmodel::OffScreen, 0, 0});
    _dayStreakNumber->SetNumber(0);
    OpenScreen<DailyRewardsWelcomeBoxViewmodel>();

    // `SetUpTiles` reads the event through `DaysShown`, so it has to be stored first.
    _dailyRewardEvent = std::move(rewardEvent);
    SetUpTiles();
    _comebackTomorrow->SetActive(DailyRewards()->DayStreak() <= 0);

    // The welcome box takes 0.5 s to come in, 0.5 s to rest and 0.5 s to leave, so a wait of 1.5 s
    // lets it clear the screen. The handle is kept for `OnHidePopup`.
    _entrance = TweenSequence(*this)
                    .ThenWait(1.5f)
                    .Then(TweenLocalX(*_holder, 0, 0.5f, true).WithEase(Ease::OutElastic))
                    .OnComplete({this, &DailyRewardsViewModel::StartStreakCountUpRoutine});
}

void DailyRewardsViewModel::StartStreakCountUpRoutine() {
    // A count still under way is stopped, or two of them would step through the tiles at once.
    _countUp.Stop();
    _countUp = StartRoutine(StreakCountUpRoutine());
}

void DailyRewardsViewModel::RewardClaimed(PlayerDataDailyReward& reward, Vec3 tilePosition) {
    reward.Claimed = true;
    Service<VibrationController>::Get()->MediumVibration();
    Service<CurrencyService>::Get()->AwardCurrency(reward.Reward.CurrencyType, reward.Reward.Amount, tilePosition);
    // Clearing the flag within the test makes later claims leave the grey-out alone.
    if (std::exchange(_tutorialActive, false)) {
        // The claim may come before the grey-out has finished fading in.
        RememberTutorial();
        // The fade-in would otherwise go on pulling the alpha towards 0.9 against this fade to 0.
        // The object itself stays active until `OnHidePopup`.
        KillTweens(*_tutorialGreyOut);
        TweenAlpha(*_tutorialGreyOut, 0, 1);
    }
    // Comes after `Claimed` is set, since the check goes by the event's claims.
    DailyRewards()->CheckClaimedAmount();
    PlaySound("DailyRewardClaimed");
}

void DailyRewardsViewModel::WiggleHourGlass() {
    // A wobble cut short leaves the hourglass off its rest pose, so the pose kept by `OnCreate` is
    // put back before the next one starts from it.
    KillTweensWithId(HourGlassTween);
    _hourGlass->SetLocalScale(_hourGlassScale);
    _hourGlass->SetLocalRotation(_hourGlassRotation);
    TweenSequence(*_hourGlass)
        .Then(WobbleScale(*_hourGlass, Punch{.Amount = {0.4f, 0.4f, 0}, .Duration = 1}).WithEase(Ease::OutElastic))
        .With(WobbleRotation(*_hourGlass, Punch{.Amount = {0, 0, 20}, .Duration = 2}).WithEase(Ease::OutElastic))
        .WithId(HourGlassTween);
    PlaySound("HourGlassWiggle");
}

void DailyRewardsViewModel::OnCreate() {
    _hourGlassScale = _hourGlass->LocalScale();
    _hourGlassRotation = _hourGlass->LocalRotation();
}

void DailyRewardsViewModel::OnHidePopup() {
    Popup::OnHidePopup();
    Audio::Get().Stop(BuildUpSound);
    if (const auto box =
            Service<UIService>::Get()->ViewStack()->GetViewModelAndPushToTop<DailyRewardsWelcomeBoxViewmodel>())
        box->Hide();

    // Killed so that its end cannot start a count on a hidden popup. `StopAllRoutines` then ends
    // the countdown, which loops forever, and any count-up. A count-up stopped midway never
    // reaches its own stop of the build-up sound, hence the one above.
    _entrance.Kill();
    StopAllRoutines();
    // `ShowTutorial` returns early while this is set, so leaving it on would keep the grey-out
    // away the next time.
    _tutorialActive = false;
    _tutorialGreyOut->Object().SetActive(false);
    DailyRewards()->SetRewardScreenActive(false);
    for (const Ref<DailyRewardTile>& tile : _dailyRewardSquares) tile->ResetRewardPath();
}

void DailyRewardsViewModel::SetUpTiles() {
    for (int day = 0; day < std::ssize(_dailyRewardSquares); ++day) {
        DailyRewardTile& tile = *_dailyRewardSquares[day];
        // Squares beyond the event's days are switched off: with 7 days and 10 squares, those at
        // index 7 to 9.
        tile.Object().SetActive(day < DaysShown());
        if (day < DaysShown()) tile.Init(*this, {_dailyRewardEvent, &_dailyRewardEvent->Days[day]}, day);
    }
}

// Bounded by both lists, so an index below it is valid in either.
int DailyRewardsViewModel::DaysShown() const {
    return _dailyRewardEvent ? static_cast<int>(std::min(_dailyRewardEvent->Days.size(), _dailyRewardSquares.size()))
                             : 0;
}

Routine DailyRewardsViewModel::StartRewardCountdownRoutine() {
    while (true) {
        _timeRemaining->SetText(ClockText(DailyRewards()->TimeUntilNextUnlock()));
        co_await NextFrame();
    }
}

Routine DailyRewardsViewModel::StreakCountUpRoutine() {
    // A streak of 12 in an event that shows 7 days counts to 7. At zero or less the loop and the
    // tutorial are skipped, and the hint to come back stays as `Show` left it.
    const int streak = std::min({DailyRewards()->DayStreak(), LongestStreak, DaysShown()});
    PlaySound(BuildUpSound);
    if (streak >= 1) {
        if (!LocalPlayer().ClientPlayerData().Data().TutorialProgress.contains(Tutorial)) ShowTutorial();
        _comebackTomorrow->SetActive(false);
    }
    for (int day = 0; day < streak; ++day) {
        CountUpTo(day);
        co_await Seconds(StepSeconds);
    }
    Audio::Get().Stop(BuildUpSound);
    if (streak >= 1) PlaySound("RegularDailyReward");
}

void DailyRewardsViewModel::CountUpTo(int day) {
    SceneObject& number = _dayStreakNumber->Object();
    KillTweensWithId(StreakTween);
    // The punch is as large as the scale it is given, so the scale returns to 1 before it is read.
    // Otherwise what was left of the last wobble would carry over into this one.
    number.SetLocalScale(1);
    WobbleScale(number, CountPunch(number.LocalScale())).WithId(StreakTween);
    _dayStreakNumber->SetNumber(day + 1);

    _dailyRewardSquares[day]->GoToNextRewardPath();
    _dailyRewardSquares[day]->SetLockState();
    _tilePitchIncrease.Play("RewardTile");
}

void DailyRewardsViewModel::ShowTutorial() {
    // A recount during the tutorial must not start the fade over.
    if (std::exchange(_tutorialActive, true)) return;
    _tutorialGreyOut->Object().SetActive(true);
    _tutorialGreyOut->SetAlpha(0);
    TweenAlpha(*_tutorialGreyOut, 0.9f, 1).OnComplete({this, RememberTutorial});
}

}  // namespace Halvex
