/*
 * Holds the pool of runners, draws names for them and finds the character nearest to another.
 * Runners are reached by index and made on demand, and those that a level does not need are
 * switched off and kept for later.
 */
#include "gameplay/ai/AIManager.h"

#include <limits>

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/Chance.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/config/PrefabsConfig.h"
#include "gameplay/crowd/PlayerController.h"

namespace Halvex {
namespace {

constexpr int MostNameDraws = 100;

}  // namespace

// A missing runner is added at the end whatever the index, so indices must be asked for in rising
// order: with 3 runners, 3 and 5 would both yield the fourth.
AIController& AIManager::GetOrCreateAIController(size_t index) {
    if (index < _aiControllers.size()) return *_aiControllers[index];
    const SceneObject& runner =
        ConfigFinder::Instance()->PrefabsConfig()->AiControllerPrefab.Instantiate(*_aiContainer);
    return *_aiControllers.emplace_back(runner.Get<AIController>());
}

void AIManager::HideFrom(size_t index) {
    for (; index < _aiControllers.size(); ++index) _aiControllers[index]->Object().SetActive(false);
}

std::string AIManager::RandomName() const {
    const auto& names = ConfigFinder::Instance()->PlayerConfig()->AINamesCountry;
    if (names.empty()) return {};
    return names.begin()[static_cast<ptrdiff_t>(Chance::ForEffects().Index(names.size()))].first;
}

std::string AIManager::RandomUniqueName() const {
    // Looks at the whole pool, hidden runners included, so a runner that is being renamed also
    // finds its own old name taken.
    const auto isTaken = [this](const std::string& name) {
        return std::ranges::any_of(_aiControllers, [&name](const auto& ai) { return ai->Character().Name() == name; });
    };
    std::string name = RandomName();
    // The limit ends the search when there are more runners than names; the last draw is then used
    // although it is taken.
    for (int draws = 1; draws < MostNameDraws && isTaken(name); ++draws) name = RandomName();
    return name;
}

// Neither the hidden nor the dead are left out, so callers must filter. The player's character
// comes last.
std::vector<Ref<Character>> AIManager::AllCharacters() const {
    std::vector<Ref<Character>> characters;
    for (const Ref<AIController>& ai : _aiControllers) characters.emplace_back(ai->Character());
    characters.emplace_back(Service<PlayerController>::Get()->Character());
    return characters;
}

Ref<Character> AIManager::NearestCharacter(const Character& character) const {
    Ref<Character> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Character>& other : AllCharacters()) {
        const float distance = glm::distance(other->Object().Position(), character.Object().Position());
        // On equal distances the earlier one stays, so the player loses a tie. The result is null
        // when nobody else is alive.
        if (other == &character || !other->Alive() || distance >= nearestDistance) continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

void AIManager::OnCreate() {
    Service<AIManager>::Register(this);
}

void AIManager::OnDestroy() {
    Service<AIManager>::Unregister(this, true);
}

}  // namespace Halvex
