#pragma once

#include <exception>

#include "core/startup/ReloadGameReason.h"
#include "engine/scene/Component.h"

namespace Halvex {

class NetworkLoadingController;
class UILoadingController;

struct LoadingControllerFields {
    Ref<UILoadingController> _uiLoadingController;
    Ref<NetworkLoadingController> _networkLoadingController;
    Ref<SceneObject> _loadingUI;
};

/// Brings the game up from its first scene, step by step, and takes it down again for a restart. When a step fails the
/// rest are skipped, and loading still finishes.
class LoadingController : public Wired<LoadingControllerFields> {
public:
    bool IsLoading() const { return _isLoading; }
    bool AllScenesLoaded() const { return _allScenesLoaded; }
    bool IsRestarting() const { return _restarting; }
    /// While start-up only waits for the network, and has no work of its own.
    bool IsWaiting() const;
    /// A frame after `IsLoading` ends: the run has been reset and the loading screen is gone.
    bool HasFinished() const { return _finished && !_restarting; }
    /// From 0 to 1.
    float LoadingProgress() const;

    Halvex::NetworkLoadingController& NetworkLoadingController() const { return *_networkLoadingController; }

    ReloadGameReason ReloadReason() const { return _reloadReason; }
    void SetReloadReason(ReloadGameReason reason) { _reloadReason = reason; }

    void UnloadAllScenesAndRestart(ReloadGameReason reason);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine StartUpRoutine();
    void InitServices();
    Routine LoadMainSceneRoutine();
    Routine PostOnlineRoutine();
    Routine LoadFirstMapRoutine();
    void OnStartUpFailed(const std::exception& error);

    void Finish();
    Routine FinishRoutine();
    void HideLoadingScreen();
    void ShowReloadReason() const;

    Routine RestartRoutine(ReloadGameReason reason);

    bool _isLoading = true;
    bool _allScenesLoaded = false;
    bool _finished = false;
    bool _restarting = false;
    bool _waitsForNetwork = false;
    ReloadGameReason _reloadReason = ReloadGameReason::None;
    float _loadStartTime = 0;
    float _mainSceneProgress = 0;
    float _mapSceneProgress = 0;
};

}  // namespace Halvex
