/*
 * Runs start-up as one chain of coroutines: services first, then the main scene with the avatar
 * generator, first map and stages, then the UI scenes, the wait for the network and the steps that
 * follow it. Success and failure both lead to `Finish`, which resets the run, reports the load
 * time and takes the loading screen away. The progress and state flags are written along the way
 * for others to poll. A restart loads a separate scene that outlives the rest, gives it the reason
 * and unloads everything else.
 */
#include "core/startup/LoadingController.h"

#include "core/Service.h"
#include "core/analytics/AnalyticsService.h"
#include "core/settings/DataStore.h"
#include "core/startup/RestartSceneService.h"
#include "core/startup/SceneNames.h"
#include "core/titledata/TitleDataService.h"
#include "economy/daily/DailyRewardsService.h"
#include "engine/device/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/run/GameController.h"
#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/titledata/HalvexTitleData.h"
#include "social/messaging/SeenService.h"
#include "social/referrals/ReferralManager.h"
#include "ui/avatars/AvatarGenerator.h"
#include "ui/framework/UIService.h"
#include "ui/loading/UILoadingController.h"
#include "ui/stages/IconRenderQueue.h"

namespace Halvex {
namespace {

void ApplySavedLanguage() {
    const Ref<DataStore> dataStore = Service<DataStore>::Get();
    const std::string code = dataStore->GetString("active_language").value_or("");
    // With nothing saved, the language in use is stored, so the next start takes the other branch.
    if (code.empty() || code == "none-set") {
        dataStore->SetString("active_language", std::string(Localization::Get().CurrentLanguage().Code));
    } else {
        Localization::Get().SetLanguageCode(code);
        Log::Info("The saved language: {} is being used.", code);
    }
}

/// The generator stays behind in the main scene when its own is unloaded.
Routine LoadAvatarGeneratorRoutine() {
    Scenes& scenes = Scenes::Get();
    co_await scenes.Load(SceneNames::AvatarGenerator);
    const Ref<SceneObject> scene = scenes.Find(SceneNames::AvatarGenerator);
    if (const AvatarGenerator* generator = scene->GetOnChild<AvatarGenerator>()) {
        // This has to come before the unload, which would otherwise take the generator along. It
        // needs the `GameController`, so the main scene must be loaded by now.
        generator->Object().SetParent(Service<GameController>::Get()->Object().Scene());
    } else {
        Log::Error("No AvatarGenerator found in scene {0}", scene->Name());
    }
    co_await scenes.Unload(SceneNames::AvatarGenerator);
}

// Finishes only when the icon queue is idle, so the UI scenes, which come next, don't start to
// load while icons are being rendered.
Routine LoadStagesRoutine() {
    co_await Scenes::Get().Load(SceneNames::PinataStage);
    co_await Scenes::Get().Load(SceneNames::EquipmentStage);
    while (Service<IconRenderQueue>::Get()->IsRendering()) co_await NextFrame();
}

}  // namespace

// The plain mean of three parts: with the main scene at 1, the map at 0.5 and the UI at 0 it gives
// 0.5.
float LoadingController::LoadingProgress() const {
    return (_mainSceneProgress + _mapSceneProgress + _uiLoadingController->UISceneProgress()) / 3;
}

bool LoadingController::IsWaiting() const {
    // The answer that ends the wait can come after this frame's look at it, and the next frame has work again.
    return _waitsForNetwork && Service<NetworkService>::Get()->EnablingOnlineMode();
}

void LoadingController::UnloadAllScenesAndRestart(ReloadGameReason reason) {
    // `exchange` returns the old flag, so a second call does nothing and its reason is dropped.
    // The flag is not cleared again, which keeps `HasFinished` false until a new controller takes
    // over.
    if (!std::exchange(_restarting, true)) StartRoutine(RestartRoutine(reason));
}

void LoadingController::OnCreate() {
    Service<LoadingController>::Register(this);
}

void LoadingController::OnStart() {
    RunRoutine(*this, StartUpRoutine(), {this, &LoadingController::Finish},
               {this, &LoadingController::OnStartUpFailed});
}

void LoadingController::OnDestroy() {
    Service<LoadingController>::Unregister(this, true);
}

Routine LoadingController::StartUpRoutine() {
    InitServices();
    co_await LoadMainSceneRoutine();
    co_await _uiLoadingController->LoadScenes();

    _allScenesLoaded = true;
    co_await Frames(5);
    _waitsForNetwork = true;
    while (Service<NetworkService>::Get()->EnablingOnlineMode()) co_await NextFrame();
    _waitsForNetwork = false;
    co_await PostOnlineRoutine();
}

Routine LoadingController::PostOnlineRoutine() {
    // Unseen counts are worked out in online mode only, while the daily rewards depend on the
    // title data and the default items are granted either way.
    if (Service<NetworkService>::Get()->InOnlineMode()) Service<SeenService>::Get()->CalculateAllUnseen();
    if (TitleDataService::HalvexTitleData()->Features.DailyRewardsEnabled) {
        co_await Service<DailyRewardsService>::Get()->InitDailyRewards();
    }
    co_await LocalPlayer().ClientInventory().GrantDefaultItems();
    Service<PlayerController>::Get()->PostTryEnableOnlineMode();
}

void LoadingController::InitServices() {
    Hosted().Telemetry().Initialize();
    Service<ProfileService>::Get()->Init();
    // `FinishRoutine` subtracts this from the time at the end: 1.5 here and 9.0 there are reported
    // as 7.5. The telemetry and profile set-up above is not counted, the wait for the network is.
    _loadStartTime = Clock::Time();
    Service<AnalyticsService>::Get()->TrackLoadStart();
    Service<ProfileService>::Get()->ReferalManager().ListenForReferrals();
    ApplySavedLanguage();
}

Routine LoadingController::LoadMainSceneRoutine() {
    Log::Info("LOADING MAIN SCENE...");
    _isLoading = true;
    co_await Frames(2);

    const SceneOperation mainScene = Scenes::Get().Load(SceneNames::Main);
    const SceneOperation audioScene = Scenes::Get().Load(SceneNames::Audio);
    while (!mainScene.IsDone() && !audioScene.IsDone()) {
        _mainSceneProgress = mainScene.Progress() / SceneOperation::BuiltProgress;
        co_await NextFrame();
    }
    co_await NextFrame();

    co_await LoadAvatarGeneratorRoutine();
    co_await LoadFirstMapRoutine();
    co_await LoadStagesRoutine();
}

Routine LoadingController::LoadFirstMapRoutine() {
    Service<GameController>::Get()->Init();
    const Ref<LevelController> levels = Service<LevelController>::Get();
    levels->Initiate();
    // Polled each frame so that `LoadingProgress` moves while the map loads.
    while (levels->IsLoading()) {
        _mapSceneProgress = levels->LoadingProgress();
        co_await NextFrame();
    }
}

void LoadingController::OnStartUpFailed(const std::exception& error) {
    const std::string text = fmt::format("LoadMainScene Error In Coroutine = {}", error.what());
    Log::Error("{}", text);
    Hosted().Telemetry().ReportError(ErrorSeverity::Critical, text);
    Finish();
}

void LoadingController::Finish() {
    const auto onComplete = [this] {
        HideLoadingScreen();
        ShowReloadReason();
    };
    const auto onError = [this](const std::exception& error) {
        HideLoadingScreen();
        Log::Error("LoadUI() Error In Coroutine = {}", error.what());
    };
    // An error in here goes to its own handler and not to `OnStartUpFailed`, which would call
    // `Finish` again and could loop.
    RunRoutine(*this, FinishRoutine(), {this, onComplete}, {this, onError});
}

Routine LoadingController::FinishRoutine() {
    co_await NextFrame();
    // Cleared a frame before the reset, so listeners of `OnResetGame` already see `IsLoading` as
    // false.
    _isLoading = false;
    co_await NextFrame();

    Service<GameController>::Get()->OnResetGame.Raise();
    const Ref<LevelController> levels = Service<LevelController>::Get();
    // Subscribed only after the first map's load, so these toggle the screen for later level loads
    // and not during start-up.
    levels->OnLoadStart.Subscribe(this, [this] { _loadingUI->SetActive(true); });
    levels->OnLoadEnd.Subscribe(this, [this] { _loadingUI->SetActive(false); });

    const Ref<AnalyticsService> analytics = Service<AnalyticsService>::Get();
    analytics->Init();
    analytics->TrackLoadEnd(Clock::Time() - _loadStartTime);
}

void LoadingController::HideLoadingScreen() {
    _loadingUI->SetActive(false);
    _isLoading = false;
    _finished = true;
}

void LoadingController::ShowReloadReason() const {
    const auto showSuccess = [](std::string_view term) {
        Service<UIService>::Get()->ShowConfirmationPopup(Translate("success"), Translate(term));
    };
    // The reason is set by `RestartSceneService` after a restart. `None` and `NewUpdate` show
    // nothing.
    if (_reloadReason == ReloadGameReason::DeletedAccount) showSuccess("new-account-created");
    if (_reloadReason == ReloadGameReason::RecoveredAccount) showSuccess("account-recovered");
}

Routine LoadingController::RestartRoutine(ReloadGameReason reason) {
    Scenes& scenes = Scenes::Get();
    co_await scenes.Load(SceneNames::Restart);
    // The reason must reach the service before the unload, which takes this controller away as
    // well, so wait until it has registered.
    co_await Until(Service<RestartSceneService>::Exists);
    Service<RestartSceneService>::Get()->SetReloadGameReason(reason);

    // Listed only now: a map that came in meanwhile would stay, and the restart would wait for ever for it to go.
    const SceneObject* restartScene = scenes.Find(SceneNames::Restart);
    scenes.UnloadAll(restartScene);
}

}  // namespace Halvex
