#include "gameplay/run/GameController.h"

#include "core/Service.h"
#include "core/analytics/AnalyticsService.h"
#include "core/config/ConfigFinder.h"
#include "core/settings/DataStore.h"
#include "core/startup/LoadingController.h"
#include "engine/Chance.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Map.h"
#include "gameplay/presentation/VibrationController.h"
#include "gameplay/props/Pusher.h"
#include "gameplay/run/RunScreens.h"
#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"
#include "online/connectivity/NetworkService.h"
#include "ui/debug/LogWindow.h"

namespace Halvex {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float FailedScreenDelay = 0.5f;

constexpr std::string_view LevelRecord = "level";
constexpr std::string_view CollectablesRecord = "collectables";
constexpr std::string_view FailsOnLevelRecord = "failsonlevel";
constexpr std::string_view LevelAttemptsRecord = "level_attempts";
constexpr std::string_view TotalFailsRecord = "total_fails";

int Stored(std::string_view record) {
    return Service<DataStore>::Get()->GetInt(record);
}

void Store(std::string_view record, int value) {
    Service<DataStore>::Get()->SetInt(record, value);
}

/// However long the home screen was up, and whatever was played before it, the same touches give the same run.
void LevelTheField() {
    Clock::AlignSteps();
    Chance::RewindPlay();
    Physics::Get().ForgetHistory();
}

}  // namespace

void GameController::Init() {
    SetFailsOnLevel(Stored(FailsOnLevelRecord));
    SetCollectables(Stored(CollectablesRecord));
    SetLevelAttempts(Stored(LevelAttemptsRecord));
    SetTotalFails(Stored(TotalFailsRecord));
    _level = Stored(LevelRecord);
    // A damaged record, or one of another kind (read as -1), would leave the game without a level to play.
    if (_level < 1) SetLevel(1);
    ShowLevelInLogWindow();
}

void GameController::BeginGame() {
    RunScreens::ShowRun();
    _isGameInProgress = true;
    _isLevelFailed = _isLevelWon = _isLevelComplete = false;
    Service<AnalyticsService>::Get()->TrackLevelBegin();
    Hosted().Publisher().GameStarted(std::to_string(_levelAttempts));
    LevelTheField();
    OnGameBegin.Raise();
}

void GameController::LevelComplete() {
    if (!IsAdvancing()) return;
    _isLevelWon = _isLevelComplete = true;
    Service<AnalyticsService>::Get()->TrackLevelComplete();
    Service<VibrationController>::Get()->LargeVibration();
    TurnPlayerToCamera();
    RunScreens::ShowWin();
}

void GameController::FailedLevel() {
    if (!_isGameInProgress) return;
    _isLevelFailed = true;
    Service<AnalyticsService>::Get()->TrackLevelFailed();
    _isGameInProgress = _isLevelWon = false;
    if (_totalFails < std::numeric_limits<int>::max()) ++_totalFails;
    _failedScreenDelay = StartRoutine(FailedLevelRoutine());
    CameraShake::ShakeAll();
    Hosted().Publisher().GameFinished(_levelAttempts);
}

void GameController::RestartGame() {
    _isPushing = _isGameInProgress = _isLevelFailed = _isLevelWon = _isLevelComplete = false;
    DisbandCrowd();
    _failedScreenDelay.Stop();
    RunScreens::ShowHome();
    _restart = RunRoutine(*this, RestartRoutine(_restart), {this, [this] { OnResetGame.Raise(); }});
}

void GameController::ContinueNextLevel() {
    const Ref<LevelController> levels = Service<LevelController>::Get();
    const Ref<Map> map = levels->ActiveMap();
    if (map && levels->MapLevelIndex() == map->LevelsInMap() - 1) {
        Service<AnalyticsService>::Get()->TrackZoneComplete(*map->MapConfig());
    }

    if (_level < std::numeric_limits<int>::max()) SetLevel(_level + 1);
    ShowLevelInLogWindow();
    RestartGame();
}

void GameController::SetLevelAndRestart(int level) {
    _isGameInProgress = false;
    SetLevel(level);
    RestartGame();
}

bool GameController::HasFreeSlot() const {
    return _activeCrowd.size() < _gridCreator->GridTransforms().size();
}

void GameController::ManageCrowdMembers(bool add, Character& character) {
    const auto member = std::ranges::find(_activeCrowd, &character, &Ref<Character>::Get);
    if (add == (member != _activeCrowd.end()) || (add && !HasFreeSlot())) return;

    if (add) {
        _activeCrowd.emplace_back(character);
    } else {
        _activeCrowd.erase(member);
    }
    _gridCreator->CalculateMoveForwardGrid(static_cast<int>(_activeCrowd.size()));
}

void GameController::SetCurrentPusher(Pusher& pusher) {
    _currentPusher = pusher;
    _gridCreator->CalculatePusherGrid(pusher.PointA().Position(), pusher.PointB().Position());
}

void GameController::SetLevel(int level) {
    Store(LevelRecord, _level = level);
}

void GameController::SetCollectables(int count) {
    Store(CollectablesRecord, _collectables = count);
}

void GameController::SetFailsOnLevel(int count) {
    Store(FailsOnLevelRecord, _failsOnLevel = count);
}

void GameController::SetLevelAttempts(int count) {
    Store(LevelAttemptsRecord, _levelAttempts = count);
}

void GameController::SetTotalFails(int count) {
    Store(TotalFailsRecord, _totalFails = count);
}

void GameController::SetGridCreator(Halvex::GridCreator& gridCreator) {
    _gridCreator = gridCreator;
    _activeCrowd.reserve(gridCreator.GridTransforms().size());
}

void GameController::OnApplicationPause(bool paused) {
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    paused ? network->ForceOfflineMode() : network->TryEnableOnlineMode();
}

void GameController::OnCreate() {
    Service<GameController>::Register(this);
    Device::Get().SetTargetFrameRate(FramesPerSecond);
    Device::Get().KeepScreenAwake();
    Layers::SetUpContacts();
}

void GameController::OnUpdate() {
    Physics::Get().SetGravity(-Axis::Up * ConfigFinder::Instance()->GameConfig()->Gravity);
    if (Input::Get().KeyPressed(Key::Zero) && Service<LoadingController>::Get()->HasFinished()) RestartGame();
    if (_isGameInProgress && _activeCrowd.empty()) FailedLevel();
}

void GameController::OnDestroy() {
    Service<GameController>::Unregister(this, true);
}

Routine GameController::FailedLevelRoutine() {
    co_await Seconds(FailedScreenDelay);
    RunScreens::ShowFail();
}

Routine GameController::RestartRoutine(RoutineHandle earlierRestart) {
    // Two restarts that both changed the map would load it twice.
    if (earlierRestart.IsRunning()) {
        while (earlierRestart.IsRunning()) co_await NextFrame();
        DisbandCrowd();
    }
    co_await Service<LevelController>::Get()->SetActiveLevel();
}

void GameController::DisbandCrowd() {
    _activeCrowd.clear();
    _gridCreator->CalculateMoveForwardGrid(0);
}

void GameController::TurnPlayerToCamera() const {
    Character& player = Service<PlayerController>::Get()->Character();
    player.FaceDirection(-Normalized(player.Object().Position() - _cameraController->Object().Position()));
}

void GameController::ShowLevelInLogWindow() const {
    Service<LogWindow>::Get()->Write("Level", std::to_string(_level), "Player");
}

}  // namespace Halvex
