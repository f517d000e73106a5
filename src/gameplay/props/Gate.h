#pragma once

#include <vector>

#include "gameplay/run/Resettable.h"

namespace Halvex {

class AIController;
class Character;
class MeshRenderer;
class Obstacle;

struct GateFields {
    /// Its tint is the gate's colour.
    Ref<Halvex::MeshRenderer> _meshRenderer;
    /// Otherwise it is a colour gate, whose work the runners do themselves.
    bool _isMultiplicationGate = false;
    /// Recruits released for each runner that passes, and copies made of each obstacle.
    int _multiplicationAmount = 0;
    /// The impulse with which a copy leaves.
    float _forceBoostAmount = 0;
    float _objectTimeBetweenSpawns = 0;
};

/// A pane that the crowd runs through, and that either colours it or adds to it from a pool of hidden recruits.
class Gate : public Wired<GateFields, Resettable> {
public:
    /// The pool holds each recruit once, however often the level is played.
    void AddControllerToList(AIController& recruit);
    void Reset() override;
    void OnTriggerEnter(Collider& other) override;

    Halvex::MeshRenderer& MeshRenderer() const { return *_meshRenderer; }

private:
    Routine SpawnClonesRoutine(Ref<Obstacle> obstacle);
    Routine SpawnCharactersRoutine(Ref<Character> entrant);
    void ReleaseRecruits(Character& entrant);

    std::vector<Ref<AIController>> _aiControllers;
    size_t _aiSpawnIndex = 0;
    /// Those who have set the gate off or come out of it, and so never will again.
    std::vector<Ref<Character>> _charactersTriggered;
};

/// Marks a gate as one that multiplies.
class MultiplyGate : public Component {};

}  // namespace Halvex
