/*
 * Turns touches into game events by the tag of the other object, where the first matching branch
 * wins. Triggers do not ask whether the runner is alive; solid collisions count only for a living
 * runner in a running game. Obstacles and enemies end in `Kill`, while pick-ups, pushing and
 * colour gates are reported to the interface or the game controller.
 */
#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/device/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/CameraShake.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Tags.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/outfits/HumanoidOutfit.h"
#include "gameplay/presentation/IncentiveTextManager.h"
#include "gameplay/props/Collectable.h"
#include "gameplay/props/Gate.h"
#include "gameplay/props/Obstacle.h"
#include "gameplay/run/GameController.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

constexpr float SecondsBetweenShakes = 2;

}  // namespace

void Character::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Object();
    if (object.HasTag(Tags::PusherBounds)) {
        Kill();
    } else if (object.HasTag(Tags::LevelWin)) {
        const Ref<GameController> game = Service<GameController>::Get();
        // Once the level is won, runners that cross later are left to `OnUpdate`.
        if (game->IsGameInProgress() && !game->IsLevelWon()) WonLevel();
    } else if (object.HasTag(Tags::Collectable)) {
        PickUp(object);
    } else if (object.HasTag(Tags::Pusher)) {
        // Sets the flag alone, without the rig or the game. Leaving a pushable, `Kill` and `Reset`
        // clear it.
        _isPushing = true;
    } else if (object.HasTag(Tags::Pushable)) {
        SetPushing(true);
    } else if (object.HasTag(Tags::ColorGate)) {
        PassColorGate(object);
    }
}

void Character::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag(Tags::Pushable)) SetPushing(false);
}

void Character::OnCollisionEnter(const Collision& collision) {
    const Ref<GameController> game = Service<GameController>::Get();
    // A fallen runner may still collide, and this keeps it from dying or winning again.
    if (!game->IsGameInProgress() || !_alive) return;

    const SceneObject& other = collision.Other;
    if (other.HasTag(Tags::LevelWin)) {
        WonLevel();
    } else if (other.HasTag(Tags::LevelFail)) {
        Kill();
        if (_isPlayer) game->FailedLevel();
    } else if (other.HasTag(Tags::Puck) || other.HasTag(Tags::Pushable)) {
        // Only opponents fall to these; the player's side runs on.
        if (!_isPlayer) Kill();
    } else if (other.HasTag(Tags::Obstacle)) {
        HitObstacle(other);
    } else if (other.HasTag(Tags::FriendlyObstacle)) {
        const float force = ConfigFinder::Instance()->PlayerConfig()->NormalForceAmount;
        // A normal of (0, 0, 1) and an amount of 5 give an impulse of (0, 0, -5).
        _rigidBody->AddForce(-collision.Normal * force, ForceMode::Impulse);
    } else if (other.HasTag(Tags::Enemy) && _isPlayer) {
        HitEnemy(other);
    }
}

void Character::PickUp(const SceneObject& pickUp) {
    auto* collectable = pickUp.Get<Collectable>();
    // Several runners can reach the same piece, and one that is already collected must not count
    // again.
    if (!collectable || collectable->Collected()) return;
    collectable->Collect();
    ++_collected;
    Service<UIService>::Get()->IncentiveTextManager()->ShowIncentive();
}

void Character::SetPushing(bool pushing) {
    _isPushing = pushing;
    if (const Ref<HumanoidOutfit> rig = Rig()) rig->Push(pushing);
    Service<GameController>::Get()->SetIsPushing(pushing);
}

void Character::PassColorGate(const SceneObject& gate) {
    const Gate* component = gate.Get<Gate>();
    if (!component) return;
    const Color color = component->MeshRenderer().Tint;
    Service<GameController>::Get()->SetPlayerColor(color);
    SetOutfitColor(color);
}

void Character::HitObstacle(const SceneObject& obstacle) {
    if (const Obstacle* component = obstacle.Get<Obstacle>()) {
        // Timed per runner: after a shake at 10 s, this one's obstacle hits cause no other until
        // past 12 s, while other runners keep their own time.
        if (Clock::Time() - _timeOfLastCameraShake > SecondsBetweenShakes) {
            _timeOfLastCameraShake = Clock::Time();
            CameraShake::ShakeAll();
        }
        Splash(component->MeshRenderer().Tint);
    }
    // The tag is enough to kill; the component only supplies the shake and the colour.
    Kill();
}

void Character::HitEnemy(const SceneObject& enemy) {
    Character* character = enemy.Get<Character>();
    // An opponent takes one runner with it: the next to touch its body finds it dead and runs on.
    if (!character || !character->Alive()) return;
    CameraShake::ShakeAll();
    Splash(character->OutfitColor());
    Kill();
    character->Kill();
}

void Character::Splash(Color color) {
    SetOutfitColor(color);
    const Ref<HumanoidOutfit> rig = Rig();
    // The burst is placed at the head, so it needs a rig as well as the effect.
    if (!rig || !_colorBumpVFX) return;
    _colorBumpVFX->Object().SetPosition(rig->GetHeadTransform().Position);
    _colorBumpVFX->SetTint(color);
    _colorBumpVFX->Play();
}

}  // namespace Halvex
