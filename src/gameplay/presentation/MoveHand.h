#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

struct MoveHandFields {
    /// In radians a second.
    float _speed = 1;
};

/// Swings its widget from side to side across its parent, to show how to steer.
class MoveHand : public Wired<MoveHandFields> {
private:
    void OnUpdate() override;
};

}  // namespace Halvex
