/*
 * Gives a pooled runner its role and then steers it. Init makes the runner over for the marker it
 * is handed, and each physics step chooses a behaviour by role. The slots of the crowd's formation
 * are the common measure: a recruit compares itself with them or heads for its own, and an enemy
 * judges its distance and direction by them.
 */
#include "gameplay/ai/AIController.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "economy/catalog/EconomyConfig.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/props/Gate.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr std::string_view CrowdOutfit = "character-spherehead";
constexpr std::string_view RivalOutfit = "character-sphereheadenemy";

// Null when the catalogue has no such item.
Asset<CatalogCharacterConfig> CatalogCharacter(std::string_view itemId) {
    const auto* config = ConfigFinder::Instance()->EconomyConfig()->CatalogCharacters.Find(itemId);
    return config ? *config : nullptr;
}

/// Beyond the formation, the last slot.
Vec3 SlotPosition(const GameController& game, size_t slot) {
    const auto& slots = game.GridCreator()->GridTransforms();
    // With 20 slots, slot 25 gives the one at index 19. The formation must have at least one slot,
    // or the subtraction would wrap round.
    return slots[std::min(slot, slots.size() - 1)]->Position();
}

}  // namespace

void AIController::Init(const AIStart& aiStart) {
    _aiType = aiStart.AIType();
    _isClone = aiStart.IsInGatePool();
    const bool isRecruit = _aiType == AIType::PlayerCrowd;
    const bool waitsInGate = isRecruit && _isClone;

    // Nothing of its last role may stay with it.
    SceneObject& runner = _character->Object();
    runner.SetTag({});
    _character->Init(isRecruit, waitsInGate, Service<AIManager>::Get()->RandomUniqueName());
    _character->Reset(aiStart.Object().Position(), aiStart.Object().Rotation());
    runner.SetLayer(isRecruit ? Layers::Crowd : Layers::Rival);
    _character->CharacterOutfit().SetOutfit(CatalogCharacter(isRecruit ? CrowdOutfit : RivalOutfit));
    // A recruit in a gate's pool stays hidden for now.
    Object().SetActive(!waitsInGate);

    const Ref<GameController> game = Service<GameController>::Get();
    if (isRecruit) {
        // Read only after the outfit is set, so that it is the new outfit's colour.
        _startColor = _character->OutfitColor();
        game->SetPlayerColor(_startColor);
        if (aiStart.StartingCrowdAI()) _character->Rescue();
    }
    if (aiStart.StartingCrowdAI()) game->ManageCrowdMembers(true, *_character);
    if (_isClone) aiStart.Gate()->AddControllerToList(*this);
}

void AIController::Reset() {
    // Only recruits are repainted while they wait, and only for them does Init store a colour.
    if (_aiType == AIType::PlayerCrowd) _character->SetOutfitColor(_startColor);
}

void AIController::OnCreate() {
    _gameConfig = ConfigFinder::Instance()->GameConfig();
}

void AIController::OnPhysicsStep() {
    const GameController& game = *Service<GameController>::Get();
    if (!game.IsGameInProgress() || !_character->Alive()) return;

    if (_aiType == AIType::Enemy) Attack(game);
    // A pusher matches neither test and is not moved here.
    if (_aiType == AIType::PlayerCrowd) _character->IsRescued() ? FollowSlot(game) : WaitForCrowd(game);
}

void AIController::FollowSlot(const GameController& game) {
    const auto& crowd = game.ActiveCrowd();
    // The remembered slot holds only while the crowd still has this character there. If it sat at
    // 3 and the list has closed up by one, the search finds it at 2; if it is not in the crowd,
    // the result is the crowd's size and it does not move.
    if (_slot >= crowd.size() || crowd[_slot] != _character)
        _slot = std::ranges::find(crowd, _character) - crowd.begin();
    if (_slot < crowd.size()) _character->MoveInDirection(SlotPosition(game, _slot) - _character->Object().Position());
}

void AIController::WaitForCrowd(const GameController& game) {
    const size_t members = game.ActiveCrowd().size();
    // Rescued once the slot of the crowd's last member is ahead of it along z. An empty crowd is
    // ruled out first, as members - 1 would wrap round.
    if (members > 0 && SlotPosition(game, members - 1).z > _character->Object().Position().z) _character->Rescue();
    // Repeated every step, so a waiting recruit follows each change of the player's colour.
    if (!_character->IsRescued()) _character->SetOutfitColor(game.PlayerColor());
}

void AIController::Attack(const GameController& game) {
    const Vec3 position = _character->Object().Position();
    // Measured to the slot just after the last member, index 12 for a crowd of 12, whereas the run
    // below aims at the first slot.
    const float distance = glm::distance(position, SlotPosition(game, game.ActiveCrowd().size()));
    if (distance < _gameConfig->DistanceBeforeAIRunsTowardsPlayer) {
        _character->MoveInDirection(Normalized(SlotPosition(game, 0) - position));
    }
}

}  // namespace Halvex
