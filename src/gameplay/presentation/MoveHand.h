#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

struct MoveHandFields {
    /// In radians a second.
    float _speed = 1;
    /// How far above its parent a push up takes it, in canvas units.
    float _pushHeight = 0;
};

/// Swings its widget from side to side across its parent, to show how to steer. Where a push up steers too, each
/// swing ends with one.
class MoveHand : public Wired<MoveHandFields> {
public:
    void SetPushesUp(bool pushesUp) { _pushesUp = pushesUp; }

private:
    void OnUpdate() override;

    bool _pushesUp = false;
};

}  // namespace Halvex
