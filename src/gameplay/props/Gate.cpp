/*
 * Multiplies what passes through: an obstacle is copied over time, and a runner releases recruits
 * from a pool filled beforehand. OnTriggerEnter tells the two apart. A flag on the obstacle and a
 * list of runners keep the same one from setting the gate off twice. Reset stops copying that is
 * under way, rewinds the pool and clears the list, but keeps the recruits for the next play.
 */
#include "gameplay/props/Gate.h"

#include "engine/Chance.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/StepWait.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/props/Obstacle.h"

namespace Halvex {
namespace {

constexpr Vec3 ReleaseOffset{0, 0, 1.5f};
constexpr float CopySpread = 0.2f;

}  // namespace

void Gate::AddControllerToList(AIController& recruit) {
    if (std::ranges::count(_aiControllers, &recruit, &Ref<AIController>::Get) == 0)
        _aiControllers.emplace_back(recruit);
}

void Gate::Reset() {
    StopAllRoutines();
    _aiSpawnIndex = 0;
    _charactersTriggered.clear();
}

void Gate::OnTriggerEnter(Collider& other) {
    if (!_isMultiplicationGate) return;

    Obstacle* obstacle = other.Object().Get<Obstacle>();
    if (obstacle && !obstacle->HasGoneThroughGate()) StartRoutine(SpawnClonesRoutine(obstacle));

    Character* character = other.Object().Get<Character>();
    if (character && std::ranges::count(_charactersTriggered, character, &Ref<Character>::Get) == 0) {
        ReleaseRecruits(*character);
        StartRoutine(SpawnCharactersRoutine(character));
    }
}

Routine Gate::SpawnClonesRoutine(Ref<Obstacle> obstacle) {
    // Marked ahead of the copying, so that entering again during the waits does not start a second
    // batch.
    obstacle->GoneThroughGate();
    obstacle->MeshRenderer().Tint = _meshRenderer->Tint;
    const Vec3 spawnPoint = obstacle->Object().Position();

    // The obstacle may be gone after a wait, so it is tested before each copy.
    for (int i = 0; i < _multiplicationAmount && obstacle; ++i) {
        Obstacle& copy = obstacle->CopyAt(spawnPoint);
        copy.SetIsClone();
        // The copy appears where the obstacle was and would otherwise be multiplied in turn.
        copy.GoneThroughGate();
        const Vec3 direction{Chance::ForPlay().Range(-CopySpread, CopySpread), 0, 1};
        copy.Rigidbody().AddForce(direction * _forceBoostAmount, ForceMode::Impulse);
        co_await SecondsOfSteps(_objectTimeBetweenSpawns);
    }
}

Routine Gate::SpawnCharactersRoutine(Ref<Character>) {
    co_await NextFrame();
}

void Gate::ReleaseRecruits(Character& entrant) {
    _charactersTriggered.emplace_back(entrant);
    // Entrants take recruits in order until the pool runs out. With an amount of 3 and 5 recruits,
    // the first entrant gets 3, the second 2 and the third none.
    for (int i = 0; i < _multiplicationAmount && _aiSpawnIndex < _aiControllers.size(); ++i) {
        AIController& controller = *_aiControllers[_aiSpawnIndex++];
        Character& recruit = controller.Character();
        // Listed before it is switched on, or its own entry into the trigger would release more
        // recruits.
        _charactersTriggered.emplace_back(recruit);
        controller.Object().SetActive(true);
        recruit.SetOutfitColor(_meshRenderer->Tint);
        recruit.Rescue();
        recruit.Object().SetPosition(entrant.Object().Position() + ReleaseOffset);
        recruit.Object().SkipInterpolation();
    }
}

}  // namespace Halvex
