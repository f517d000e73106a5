/*
 * Holds a runner's state and passes its actions on to the rig, the body, the movement and the game
 * controller. `Init` says who it is and `Reset` makes it alive, so both come before play; `Kill`,
 * `Rescue` and `WonLevel` then change the flags that movement, contacts and cameras read.
 * `OnUpdate` also spreads a win, so runners that never touched the finish complete the level too.
 */
#include "gameplay/characters/Character.h"

#include "core/Service.h"
#include "economy/catalog/CatalogConfigs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/Tags.h"
#include "gameplay/characters/CharacterMovement.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/Markers.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/CharacterProps.h"
#include "gameplay/outfits/HumanoidOutfit.h"
#include "gameplay/run/GameController.h"
#include "ui/run/CharacterDetails.h"

namespace Halvex {
namespace {

/// Enough to turn a runner, and too little to move it.
constexpr float Nudge = 0.001f;
// Measured from the lifted start, so the ray reaches 1.5 - 0.1 = 1.4 below the soles.
constexpr float GroundCheckLength = 1.5f;
/// A runner's position is at its soles, and a ray that starts in the ground does not find it.
constexpr Vec3 GroundCheckLift{0, 0.1f, 0};

}  // namespace

void Character::Init(bool isPlayer, bool isClone, std::string name) {
    _isPlayer = isPlayer;
    _isClone = isClone;
    _name = std::move(name);
    if (_characterDetails) _characterDetails->Init(*this, _name);
    if (_characterProps) _characterProps->Init(*this);
    // `OnCollisionEnter` knows an opponent by this tag. A runner on the player's side keeps the
    // tag it has.
    if (!isPlayer) Object().SetTag(Tags::Enemy);
}

void Character::Reset(Vec3 position, Quat rotation) {
    Object().SetPositionAndRotation(position, rotation);
    _rotator->SetLocalRotation({});
    // Filled only by `Kill`. Taking the value out leaves it empty, so the next death records the
    // layer afresh.
    if (const auto layer = std::exchange(_layerWhenAlive, {})) Object().SetLayer(*layer);
    _rigidBody->Stop();
    if (_characterMovement) _characterMovement->Reset();

    _alive = true;
    _levelComplete = _isRescued = _isPushing = false;
    _characterOutfit->Reset();
    _collected = 0;
    if (_isClone) Object().Parent()->SetActive(false);
}

void Character::Rescue() {
    const Ref<GameController> game = Service<GameController>::Get();
    // Checked before anything changes, so a runner that finds the crowd full stays as it was and
    // can be rescued later.
    if (!game->HasFreeSlot()) return;
    game->ManageCrowdMembers(true, *this);
    _isPlayer = _isRescued = true;
}

void Character::Kill() {
    const Ref<HumanoidOutfit> rig = Rig();
    if (!rig) return;
    _alive = false;
    rig->EnableRagdoll(true);
    Service<GameController>::Get()->ManageCrowdMembers(false, *this);
    _isPushing = false;

    // A runner killed again while down is already on the fallen layer; storing that would make
    // `Reset` bring it back there.
    if (!_layerWhenAlive) _layerWhenAlive = Object().Layer();
    Object().SetLayer(Layers::Fallen);
}

// `OnUpdate` calls this on each frame in which the game is both in progress and won, so the steps
// here have to bear repeating.
void Character::WonLevel() {
    const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel();
    if (level && level->FinishLine()) level->FinishLine()->PlayVFX();
    // From here on `CharacterMovement` stops driving the runner and damps it to rest.
    _levelComplete = true;
    if (_isPlayer) Celebrate(true);
    Service<GameController>::Get()->LevelComplete();
}

void Character::MoveInDirection(Vec3 direction) {
    if (_characterMovement) _characterMovement->MoveInDirection(direction);
}

void Character::FaceDirection(Vec3 direction) {
    // Directional movement normalises the velocity into its heading, so even a thousandth of the
    // running speed is enough to turn it.
    MoveInDirection(direction * Nudge);
}

void Character::Celebrate(bool celebrating) {
    if (const Ref<HumanoidOutfit> rig = Rig()) rig->Celebrate(celebrating);
}

void Character::EquipItem(const Asset<CatalogBaseConfig>& catalogBaseConfig) {
    if (!catalogBaseConfig || catalogBaseConfig->ItemType != CatalogItemType::Character) return;
    _characterOutfit->SetOutfit(CatalogCast<CatalogCharacterConfig>(catalogBaseConfig));
    if (_characterProps) _characterProps->ActivateProp();
}

void Character::PreviewMode(bool preview) {
    _rigidBody->SetKinematic(preview);
}

bool Character::OnGroundCheck() const {
    return Physics::Get().CastRay(Object().Position() + GroundCheckLift, -Axis::Up, GroundCheckLength).has_value();
}

Color Character::OutfitColor() const {
    const Ref<HumanoidOutfit> rig = Rig();
    return rig ? rig->SkinnedMeshRenderer().Tint : Colors::White;
}

void Character::SetOutfitColor(Color color) {
    if (const Ref<HumanoidOutfit> rig = Rig()) rig->SkinnedMeshRenderer().Tint = color;
}

Vec3 Character::Velocity() const {
    return _rigidBody->Velocity();
}

void Character::OnCreate() {
    _rigidBody = Object().Get<Halvex::RigidBody>();
    _characterOutfit = Object().Get<Halvex::CharacterOutfit>();
    _characterMovement = Object().Get<Halvex::CharacterMovement>();
    // The runner can do without it here, as `Reset` and `MoveInDirection` test for it. The rigid
    // body is used without such a test and must be there.
    if (!_characterMovement) Log::Error("No character movement script attached to character!");
}

void Character::OnUpdate() {
    UpdateDust();

    const Ref<GameController> game = Service<GameController>::Get();
    if (!game->IsGameInProgress()) return;
    if (game->IsLevelWon()) WonLevel();
    // Dropping y keeps the runner upright: a velocity of (3, -2, 4) faces (0.6, 0, 0.8).
    if (_isRescued && _alive) _rotator->SetRotation(LookRotation(Normalized(Velocity() * Vec3(1, 0, 1))));
}

Ref<HumanoidOutfit> Character::Rig() const {
    return _characterOutfit ? _characterOutfit->Outfit() : nullptr;
}

void Character::UpdateDust() {
    if (!_runningDustVFX || _runningDustVFX->IsPlaying() == _onGround) return;
    _onGround ? _runningDustVFX->Play() : _runningDustVFX->Stop();
}

}  // namespace Halvex
