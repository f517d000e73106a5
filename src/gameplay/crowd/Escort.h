#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

struct EscortFields {
    /// How far to the right of the anchor it runs.
    float _offset = 0;
};

/// Steers the spline runner of its object along beside the formation. The camera follows the formation sideways, and
/// would soon lose a runner that kept to a line of its own.
class Escort : public Wired<EscortFields> {
private:
    void OnPhysicsStep() override;
};

}  // namespace Halvex
