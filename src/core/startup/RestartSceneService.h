#pragma once

#include "core/startup/ReloadGameReason.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// All that is left of the game during a restart. Once every other scene has gone it starts the game afresh, and
/// carries the reason across.
class RestartSceneService : public Component {
public:
    Halvex::ReloadGameReason ReloadGameReason() const { return _reloadGameReason; }
    void SetReloadGameReason(Halvex::ReloadGameReason reason) { _reloadGameReason = reason; }
    /// While the restart only lets time pass, and has no work of its own.
    bool IsWaiting() const { return _waiting; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine ReloadRoutine();

    Halvex::ReloadGameReason _reloadGameReason = ReloadGameReason::None;
    bool _reloading = false;
    bool _waiting = false;
};

}  // namespace Halvex
