#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "ui/stages/RTEnviroments.h"

namespace Halvex {

class Camera;
class Character;
class GridCreator;
class Light;
class MainCameraController;
class Pusher;

enum class AIState { MoveForwards, Push };

struct GameControllerFields {
    Ref<MainCameraController> _cameraController;
    Ref<Camera> _guiCamera;
    Ref<Light> _directionalLight;
};

/// The life of a run, from the home screen to a win or a fail and back, and the crowd that runs it. A call that does
/// not suit the present state does nothing.
class GameController : public Wired<GameControllerFields> {
public:
    /// The level is in place: whatever a run has changed goes back to its start.
    Event<> OnResetGame;
    Event<> OnGameBegin;

    /// Reads the stored progress.
    void Init();

    void BeginGame();
    void LevelComplete();
    void FailedLevel();
    /// Back to the home screen, with the same level number.
    void RestartGame();
    void ContinueNextLevel();
    void SetLevelAndRestart(int level);

    /// Stays true after a win, until the restart.
    bool IsGameInProgress() const { return _isGameInProgress; }
    bool IsLevelFailed() const { return _isLevelFailed; }
    bool IsLevelWon() const { return _isLevelWon; }
    bool IsLevelComplete() const { return _isLevelComplete; }
    /// In progress and not yet won: the formation is on the move.
    bool IsAdvancing() const { return _isGameInProgress && !_isLevelComplete; }

    /// From a restart until its level is in place, which takes time only when the map changes.
    bool IsRestarting() const { return _restart.IsRunning(); }

    /// In the order of joining; a member's index is its slot in the formation.
    const std::vector<Ref<Character>>& ActiveCrowd() const { return _activeCrowd; }
    bool HasFreeSlot() const;
    /// Nobody is added while every slot is taken.
    void ManageCrowdMembers(bool add, Character& character);
    Color PlayerColor() const { return _playerColor; }
    void SetPlayerColor(Color color) { _playerColor = color; }

    bool IsPushing() const { return _isPushing; }
    void SetIsPushing(bool pushing) { _isPushing = pushing; }
    Halvex::AIState AIState() const { return AIState::MoveForwards; }
    const Ref<Pusher>& CurrentPusher() const { return _currentPusher; }
    /// Lines the formation up between the pusher's two points.
    void SetCurrentPusher(Pusher& pusher);

    /// Always the first: the zone that is shown comes from `LevelController`.
    int Zone() const { return 1; }
    void SetZone(int /*zone*/) {}
    /// From 1, and counting on past the last level.
    int Level() const { return _level; }
    int Collectables() const { return _collectables; }
    int FailsOnLevel() const { return _failsOnLevel; }
    int LevelAttempts() const { return _levelAttempts; }
    int TotalFails() const { return _totalFails; }
    // Each writes through to the settings store.
    void SetLevel(int level);
    void SetCollectables(int count);
    void SetFailsOnLevel(int count);
    void SetLevelAttempts(int count);
    void SetTotalFails(int count);

    const Ref<MainCameraController>& CameraController() const { return _cameraController; }
    const Ref<Camera>& GUICamera() const { return _guiCamera; }
    const Ref<Light>& DirectionalLight() const { return _directionalLight; }
    Halvex::RTEnviroments& RTEnviroments() { return _RTEnviroments; }
    const Ref<Halvex::GridCreator>& GridCreator() const { return _gridCreator; }
    void SetGridCreator(Halvex::GridCreator& gridCreator);

    void OnApplicationPause(bool paused) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine FailedLevelRoutine();
    Routine RestartRoutine(RoutineHandle earlierRestart);
    void DisbandCrowd();
    void TurnPlayerToCamera() const;
    void ShowLevelInLogWindow() const;

    Ref<Halvex::GridCreator> _gridCreator;
    Halvex::RTEnviroments _RTEnviroments;
    std::vector<Ref<Character>> _activeCrowd;
    Color _playerColor;
    Ref<Pusher> _currentPusher;
    RoutineHandle _failedScreenDelay;
    RoutineHandle _restart;

    int _level = 1;
    int _collectables = 0;
    int _failsOnLevel = 0;
    int _levelAttempts = 0;
    int _totalFails = 0;

    bool _isGameInProgress = false;
    bool _isLevelFailed = false;
    bool _isLevelWon = false;
    bool _isLevelComplete = false;
    bool _isPushing = false;
};

}  // namespace Halvex
