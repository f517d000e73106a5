#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Gate;

enum class AIType { PlayerCrowd, Enemy, Pusher };

struct AIStartFields {
    Halvex::AIType _aiType = AIType::PlayerCrowd;
    /// A member of the crowd from the start.
    bool _startingCrowdAI = false;
    Ref<Halvex::Gate> _gate;
    /// Hidden until `_gate` releases it.
    bool _isInGatePool = false;
};

/// Marks where a level wants a runner, and which kind.
class AIStart : public Wired<AIStartFields> {
public:
    Halvex::AIType AIType() const { return _aiType; }
    bool StartingCrowdAI() const { return _startingCrowdAI; }
    const Ref<Halvex::Gate>& Gate() const { return _gate; }
    bool IsInGatePool() const { return _isInGatePool; }
};

}  // namespace Halvex
