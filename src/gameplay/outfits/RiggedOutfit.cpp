/*
 * Drives a skeleton from its character's state, and hands the body over between animator and
 * ragdoll. Each update passes the speed to the `PlayGait` of the derived class, which calls back
 * into `Idle`, `Walk` or `Run`. `SetCharacter` finds the solvers and leaves them off;
 * `EnableRagdoll(false)`, called from `OnStart` and `Reset`, then turns the hand solver on.
 */
#include "gameplay/outfits/RiggedOutfit.h"

#include "core/config/ConfigFinder.h"
#include "engine/Chance.h"
#include "engine/animation/Ragdoll.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/outfits/HumanoidAimIK.h"
#include "gameplay/outfits/HumanoidIK.h"

namespace Halvex {
namespace {

/// By what share one rig's clips may run faster or slower than another's.
constexpr float TempoSpread = 0.07f;

const PlayerConfig& Config() {
    return *ConfigFinder::Instance()->PlayerConfig();
}

const SharedClip& OwnOr(const SharedClip& own, const SharedClip& configured) {
    return own ? own : configured;
}

}  // namespace

void RiggedOutfit::OnCreate() {
    Random& random = Chance::ForEffects();
    const float phase = random.Value();
    // Each rig gets its own phase and a tempo from 0.93 to 1.07, so that a crowd does not move in
    // step.
    _animator->Player().SetRhythm(phase, 1 + random.Range(-TempoSpread, TempoSpread));
}

void RiggedOutfit::OnStart() {
    if (!_pelvis) Log::Error("No pelvis passed into human outfit!");
    EnableRagdoll(false);
}

void RiggedOutfit::OnUpdate() {
    // Without this return, the gait would replace the celebration after a win, and rigs without a
    // runner would have no speed to read.
    if (!_character || !_character->Alive() || _character->LevelComplete()) return;
    _animator->SetFlag("OnGround", _character->OnGround());
    // Undoes any drift of the model, which would otherwise part it from the runner.
    if (SceneObject& model = _animator->Object(); model.LocalPosition() != Vec3(0)) model.SetLocalPosition(Vec3(0));
    PlayGait(_character->Speed());
}

void RiggedOutfit::Reset() {
    EnableRagdoll(false);
    Idle();
}

void RiggedOutfit::SetCharacter(Character& character) {
    Outfit::SetCharacter(character);
    _humanoidFullIK = Object().Get<HumanoidIK>();
    if (_humanoidFullIK) _humanoidFullIK->Init(character);
    _humanoidAimIK = Object().Get<Halvex::HumanoidAimIK>();
    if (_humanoidAimIK) _humanoidAimIK->Init(character);
}

Pose RiggedOutfit::GetHeadTransform() const {
    return _headPosition.WorldPose();
}

void RiggedOutfit::Celebrate(bool) {
    // `Idle` is virtual, so the callback reaches the override of the derived class when the clip
    // ends.
    _animator->Player().Play(OwnOr(_celebrateClip, Config().CelebrateClip), {.OnEnd = _returnToIdle});
}

void RiggedOutfit::JustEquiped() {
    _animator->Player().Play(OwnOr(_equipedClip, Config().EquipedClip), {.Fade = SlowFade, .OnEnd = _returnToIdle});
}

void RiggedOutfit::EnableRagdoll(bool enabled) {
    // Animator and hand solver run only while the ragdoll is off, or they would pose the same
    // bones as it.
    _animator->SetEnabled(!enabled);
    Object().SetLayer(Layers::Default);
    if (_humanoidFullIK) enabled ? _humanoidFullIK->DisableIK() : _humanoidFullIK->EnableIK();
    // Without a pelvis the ragdoll is left alone, though the animator and hand solver have been
    // switched.
    if (!_pelvis) return;
    if (enabled) {
        // The body keeps the runner's velocity as it falls; a rig without a runner drops from
        // rest.
        _ragdoll->Collapse(_character ? _character->Velocity() : Vec3(0), Layers::Ragdoll);
    } else {
        _ragdoll->Recover();
    }
}

void RiggedOutfit::ShootRagdoll(Vec3 velocity) {
    _ragdoll->SetVelocity(velocity);
}

void RiggedOutfit::Idle() {
    _animator->Player().Play(OwnOr(_idleClip, Config().IdleClip), {.Fade = SlowFade});
}

void RiggedOutfit::Run() {
    const PlayerConfig& config = Config();
    _animator->Player().Play(OwnOr(_runClip, config.RunClip), {.Fade = QuickFade, .Speed = config.RunSpeed});
}

void RiggedOutfit::Walk(float speed, float band) {
    const PlayerConfig& config = Config();
    // With a band of 20, a speed of 10 plays at half of `WalkSpeed`.
    const float pace = std::min(band, speed / band) * config.WalkSpeed;
    _animator->Player().Play(OwnOr(_walkClip, config.WalkClip), {.Fade = QuickFade, .Speed = pace});
}

}  // namespace Halvex
