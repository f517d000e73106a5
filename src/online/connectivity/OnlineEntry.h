#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Takes the game online: towards the end of start-up, and again after a pause, a lost connection or an expired
/// session. It is in the scene only with the development option `--online`.
class OnlineEntry : public Component {
public:
    void OnApplicationPause(bool paused) override;

private:
    void OnUpdate() override;

    bool IsDue() const;
    Routine EnterRoutine();
    Routine LoginRoutine();

    bool _attempted = false;
    bool _paused = false;
    /// A session alone does not say so: the analytics log in by themselves.
    bool _chainCompleted = false;
    float _earliestRetryTime = 0;
};

}  // namespace Halvex
