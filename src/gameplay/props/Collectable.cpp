/*
 * Tracks whether a pick-up has been taken, and gives the gem its spin, shatter and reset. Collect
 * swaps the model for shards that fly apart and fade, and OnReset puts both back for the next
 * play. The gem's OnStart has to record where the shards rest before the first reset, which reads
 * those positions by the same index.
 */
#include "gameplay/props/Collectable.h"

#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/Tags.h"
#include "gameplay/characters/Character.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr float SpinDegreesPerSecond = 100;
constexpr float BurstAcceleration = 200;
constexpr float CarryAcceleration = 50;
constexpr float FadeDelay = 1;
constexpr float FadeSeconds = 1;

}  // namespace

void Collectable::OnStart() {
    if (const Ref<GameController> game = Service<GameController>::Get()) {
        // OnReset is virtual, so this one subscription also reaches the gem's fuller reset.
        game->OnResetGame.Subscribe(this, &Collectable::OnReset);
    }
    Object().SetTag(Tags::Collectable);
}

void CollectableGem::OnReset() {
    Collectable::OnReset();
    _model->SetActive(true);
    _glassFragments->SetActive(false);
    for (size_t i = 0; i < _fragments.size(); ++i) {
        _fragments[i]->Object().SetLocalPosition(_initalFragmentPositions[i]);
        _fragments[i]->Object().SetLocalRotation({});
        _fragments[i]->Stop();
    }
    SetShardAlpha(1);
    KillTweens(Object());
    if (_glowVFX) _glowVFX->Play();
}

void CollectableGem::Collect() {
    Collectable::Collect();
    _model->SetActive(false);
    if (_collectedVFX) _collectedVFX->Play();
    if (_glowVFX) _glowVFX->Stop();
    Shatter();
}

void CollectableGem::OnStart() {
    Collectable::OnStart();
    _glassFragments->SetActive(false);
    for (const Ref<RigidBody>& shard : _fragments) _initalFragmentPositions.push_back(shard->Object().LocalPosition());
    SetShardAlpha(1);
}

void CollectableGem::OnUpdate() {
    // The angle comes from the clock and not from a running sum, so uncollected gems turn in step:
    // at 2 seconds they stand at 200 degrees.
    if (!Collected()) Object().SetLocalRotation(Euler(0, SpinDegreesPerSecond * Clock::Time(), 0));
}

void CollectableGem::Shatter() {
    _glassFragments->SetActive(true);
    SetShardAlpha(1);
    // The shards stay opaque for the delay of 1 second and fade over the next, so they are gone 2
    // seconds after the pick-up.
    TweenValue(*this, 1.0f, 0.0f, FadeSeconds, [this](float alpha) { SetShardAlpha(alpha); })
        .WithDelay(FadeDelay)
        .OnComplete({this, [this] { _glassFragments->SetActive(false); }});

    const Vec3 travel = Normalized(Service<PlayerController>::Get()->Character().Velocity());
    for (const Ref<RigidBody>& shard : _fragments) {
        const Vec3 outward = Normalized(shard->Object().Position() - Object().Position());
        // The player's direction is added to the burst. A shard straight ahead gets 200 + 50 =
        // 250, and one straight behind gets 150 backwards.
        shard->AddForce(outward * BurstAcceleration + travel * CarryAcceleration, ForceMode::Acceleration);
    }
}

void CollectableGem::SetShardAlpha(float alpha) {
    for (const Ref<RigidBody>& shard : _fragments) {
        Material& material = Ref(shard->Object().Get<MeshRenderer>())->Material;
        // Starting from the original material each time leaves alpha as the only difference from
        // it.
        material = _fragmentMatOriginal;
        material.Alpha = alpha;
    }
}

}  // namespace Halvex
