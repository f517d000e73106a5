#include "economy/daily/DailyRewardsService.h"

#include "core/Service.h"
#include "core/settings/DataStore.h"
#include "core/startup/LoadingController.h"
#include "core/time/TimeService.h"
#include "core/titledata/TitleDataService.h"
#include "economy/SaturatedSum.h"
#include "economy/daily/DailyRewardsViewModel.h"
#include "engine/device/Clock.h"
#include "gameplay/run/GameController.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/economy/DailyRewardEventUtils.h"
#include "shared/titledata/HalvexTitleData.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainMenuViewModel.h"

namespace Halvex {
namespace {

constexpr char StreakRecord[] = "consecutivedays";
constexpr char LastUnlockRecord[] = "lastunlocktime";
constexpr int NeverUnlocked = -1;
constexpr std::chrono::days EventLife{28};

ClientReadOnlyPlayerData& PlayerRecord() {
    return LocalPlayer().ClientReadOnlyPlayerData();
}

void ShowHomeButton(bool show) {
    const bool offered = TitleDataService::HalvexTitleData()->Features.MiscFeatures.DailyRewards;
    if (const auto home = FindScreen<MainMenuViewModel>()) home->ShowDailyRewardsButton(show && offered);
}

}  // namespace

Routine DailyRewardsService::InitDailyRewards() {
    co_await CheckForDailyRewardEventsRoutine(PlayerRecord().Data());
    if (!DailyRewardEventUtils::IsPlayerInActiveDailyRewardEvent(PlayerRecord().Data())) {
        Log::Info("Player not in daily reward event, hiding the daily rewards button");
        ShowHomeButton(false);
    }
    CheckClaimedAmount();
}

void DailyRewardsService::ShowDailyRewards() {
    if (_rewardScreenActive) return FindScreen<DailyRewardsViewModel>()->StartStreakCountUpRoutine();

    CheckForRewardProgress();
    // An unlock that the check has found opens the popup by itself.
    if (_rewardScreenActive) return;
    OpenScreen<DailyRewardsViewModel>(_activeEvent);
    _rewardScreenActive = true;
}

void DailyRewardsService::CheckClaimedAmount() {
    if (!_activeEvent) return;
    if (std::ranges::all_of(_activeEvent->Days, &PlayerDataDailyReward::Claimed)) {
        ShowHomeButton(true);
        _activeEvent->Completed = true;
        Log::Error("All rewards claimed: {}", _activeEvent->DailyRewardEventID);
    }
    SaveActiveEvent();
}

TimeSpan DailyRewardsService::TimeUntilNextUnlock() const {
    return _nextUnlockDateTime - TimeService::TimeNow();
}

void DailyRewardsService::OnCreate() {
    Service<DailyRewardsService>::Register(this);
}

void DailyRewardsService::OnStart() {
    if (!TitleDataService::HalvexTitleData()->Features.DailyRewardsEnabled) return;

    _dayStreak = Service<DataStore>::Get()->GetInt(StreakRecord);
    // Offline no connection ever comes to restore it, and an unset window would lose the streak at the first check.
    RestoreWindow();
    Service<NetworkService>::Get()->OnNetworkServiceStatusChanged.Subscribe(
        this, &DailyRewardsService::OnNetworkServiceStatusChanged);
    TimeService::UsingTimeServiceDebugTime().Subscribe(this, &DailyRewardsService::CheckForRewardProgress);
}

void DailyRewardsService::OnUpdate() {
    if (_rewardScreenActive) CheckForRewardProgress();
}

void DailyRewardsService::OnDestroy() {
    Service<DailyRewardsService>::Unregister(this, true);
}

void DailyRewardsService::OnNetworkServiceStatusChanged(NetworkService::ConnectionType connection) {
    if (connection != NetworkService::ConnectionType::Connected) return;
    RestoreWindow();
    CheckForRewardProgress();
}

void DailyRewardsService::RestoreWindow() {
    const int lastUnlock = Service<DataStore>::Get()->GetInt(LastUnlockRecord);
    if (lastUnlock == NeverUnlocked) return SetNextUnlockTime();
    _lastUnlockDateTime = TimeService::UnixTimeToDateTime(lastUnlock);
    SetUnlockTimeToMidnight();
}

void DailyRewardsService::CheckForRewardProgress() {
    const TimeSpan elapsed = -TimeUntilNextUnlock();
    if (elapsed <= TimeSpan::zero()) return;

    if (const int64_t days = Whole<std::chrono::days>(elapsed); days > 0) {
        Log::Error("Exceeded reward window by: {} days", days);
        RestartWindow(0);
    } else {
        Log::Error("Returned within the reward window, granting award.");
        StartRoutine(RewardUnlocked());
    }
}

Routine DailyRewardsService::RewardUnlocked() {
    RestartWindow(SaturatedSum(_dayStreak, 1));
    co_await Until([this] { return _activeEvent && Service<LoadingController>::Get()->AllScenesLoaded(); });
    if (!Service<GameController>::Get()->IsGameInProgress()) ShowDailyRewards();
}

void DailyRewardsService::RestartWindow(int dayStreak) {
    SetNextUnlockTime();
    _dayStreak = dayStreak;
    Service<DataStore>::Get()->SetInt(StreakRecord, dayStreak);
    DayStreakChanged.Raise();
}

void DailyRewardsService::SetNextUnlockTime() {
    _lastUnlockDateTime = TimeService::TimeNow();
    Service<DataStore>::Get()->SetInt(LastUnlockRecord, TimeService::DateTimeToUnixTime(_lastUnlockDateTime));
    SetUnlockTimeToMidnight();
}

void DailyRewardsService::SetUnlockTimeToMidnight() {
    _nextUnlockDateTime = _lastUnlockDateTime.Date() + std::chrono::days(1);
}

Routine DailyRewardsService::CheckForDailyRewardEventsRoutine(ReadOnlyPlayerData& data) {
    if (const PlayerDataDailyRewardEvent* event = DailyRewardEventUtils::GetPlayerActiveDailyRewardEvent(data)) {
        Log::Info("Already is in an active DailyRewardEvent '{0}'", event->DailyRewardEventID);
        TakePartIn(*event);
    } else {
        Log::Info("NOT already in active DailyRewardsEvent");
        StartNextEvent(data);
    }
    if (_activeEvent) CheckDailyRewardExpiry();
    co_return;
}

void DailyRewardsService::StartNextEvent(ReadOnlyPlayerData& data) {
    const Asset<HalvexTitleData> titleData = TitleDataService::HalvexTitleData();
    if (!DailyRewardEventUtils::IsNewDailyRewardEventAvailable(*titleData, data)) return;

    Log::Info("New DailyReward Event is avalible to begin..");
    if (DailyRewardEventUtils::StartNewDailyRewardEvent(*titleData, data, Clock::UtcNow())) {
        PlayerRecord().SaveLocally();
        TakePartIn(data.DailyRewardEvents.back());
    }
    RestartWindow(0);
}

void DailyRewardsService::TakePartIn(const PlayerDataDailyRewardEvent& event) {
    _activeEvent = std::make_shared<PlayerDataDailyRewardEvent>(event);
    ShowHomeButton(true);
}

void DailyRewardsService::CheckDailyRewardExpiry() {
    if (_dayStreak != 0 || TimeService::TimeNow() <= _activeEvent->StartDate + EventLife) return;
    _activeEvent->Expired = true;
    SaveActiveEvent();
}

void DailyRewardsService::SaveActiveEvent() const {
    std::vector<PlayerDataDailyRewardEvent>& events = PlayerRecord().Data().DailyRewardEvents;
    const auto stored =
        std::ranges::find(events, _activeEvent->DailyRewardEventID, &PlayerDataDailyRewardEvent::DailyRewardEventID);
    (stored == events.end() ? events.emplace_back() : *stored) = *_activeEvent;
    PlayerRecord().SaveLocally();
}

}  // namespace Halvex
