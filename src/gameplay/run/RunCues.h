#pragma once

#include "base/Action.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

struct RunCuesFields {
    Action<> _onBegin;
    Action<> _onWin;
    Action<> _onFail;
    Action<> _onReset;
};

/// Lets a scene tie its pieces to the course of a run, as when a cannon holds its fire until the run begins.
class RunCues : public Wired<RunCuesFields, Resettable> {
public:
    void Reset() override;

private:
    void OnGameBegin() override { _onBegin(); }
    void OnUpdate() override;

    bool _won = false;
    bool _failed = false;
};

}  // namespace Halvex
