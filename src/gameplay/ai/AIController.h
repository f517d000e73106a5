#pragma once

#include "base/Color.h"
#include "core/config/Asset.h"
#include "gameplay/ai/AIStart.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

class Character;
class GameController;
struct GameConfig;

struct AIControllerFields {
    /// On a child of its object.
    Ref<Halvex::Character> _character;
};

/// Drives a pooled runner in the role that its marker gives it: a recruit waits for the crowd and then keeps to its
/// slot, an enemy runs at the crowd once that is near, and a pusher stands still.
class AIController : public Wired<AIControllerFields, Resettable> {
public:
    void Init(const AIStart& aiStart);
    void Reset() override;
    void Push(bool pushing) { _isPushing = pushing; }

    Halvex::Character& Character() const { return *_character; }
    /// It belongs to a gate's pool.
    bool IsClone() const { return _isClone; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void FollowSlot(const GameController& game);
    void WaitForCrowd(const GameController& game);
    void Attack(const GameController& game);

    Asset<GameConfig> _gameConfig;
    AIType _aiType = AIType::PlayerCrowd;
    Color _startColor;
    /// Where it was last found in the crowd, which saves searching for it in every step.
    size_t _slot = 0;
    bool _isClone = false;
    bool _isPushing = false;
};

}  // namespace Halvex
