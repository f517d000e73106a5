#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class AIStart;
class FinishLine;
class PlayerStart;

struct LevelFields {
    /// Set in the scene, it keeps the level in view when its map is initiated.
    bool _active = false;
    /// How far to either side of the middle of the track the formation's anchor may go, so that the formation stays
    /// within the track's walls.
    float _anchorReach = std::numeric_limits<float>::infinity();
    /// Its puck goes only where the joystick sends it, so the home screen shows how to drive it.
    bool _hasPuck = false;
};

/// One playable level. It finds its markers among the objects below it, and puts a runner on each `AIStart`.
class Level : public Wired<LevelFields> {
public:
    void Initiate();
    void Activate();
    void Deactivate();
    /// With no finish line or start, or several, that is logged and the one found before stays.
    void LocateObjects();
    void OnReset() {}

    bool Active() const { return _active; }
    float AnchorReach() const { return _anchorReach; }
    bool HasPuck() const { return _hasPuck; }
    int TotalCollectables() const { return _totalCollectables; }
    const Ref<Halvex::PlayerStart>& PlayerStart() const { return _playerStart; }
    const Ref<Halvex::FinishLine>& FinishLine() const { return _finishLine; }

private:
    int _totalCollectables = 0;
    Ref<Halvex::PlayerStart> _playerStart;
    Ref<Halvex::FinishLine> _finishLine;
    std::vector<Ref<AIStart>> _aiStarts;
};

}  // namespace Halvex
