#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "base/Math.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

class CharacterDetails;
class CharacterMovement;
class CharacterOutfit;
class CharacterProps;
class HumanoidOutfit;
class ParticleSystem;
class RigidBody;
struct CatalogBaseConfig;

struct CharacterFields {
    Ref<CharacterProps> _characterProps;
    /// The child that carries the outfit, and turns the way the runner goes.
    Ref<SceneObject> _rotator;
    /// The name tag, if it has one.
    Ref<CharacterDetails> _characterDetails;
    Ref<ParticleSystem> _runningDustVFX;
    Ref<ParticleSystem> _colorBumpVFX;
};

/// A runner of any side. It reacts to what it touches, dies into a ragdoll and celebrates a win; how it moves is up to
/// the `CharacterMovement` of its object.
class Character : public Wired<CharacterFields> {
public:
    /// A clone waits in a gate. A runner that is not on the player's side is tagged as an enemy.
    void Init(bool isPlayer, bool isClone, std::string name);
    /// Alive and at rest in that place. A clone hides the object above it.
    void Reset(Vec3 position, Quat rotation);
    /// Joins the crowd, unless that is full.
    void Rescue();
    /// A runner without a rig cannot die.
    void Kill();
    void WonLevel();

    void MoveInDirection(Vec3 direction);
    void FaceDirection(Vec3 direction);
    void MoveForwards() {}
    void Celebrate(bool celebrating);
    /// Anything but a character is passed over.
    void EquipItem(const Asset<CatalogBaseConfig>& catalogBaseConfig);
    void PreviewMode(bool preview);
    bool OnGroundCheck() const;

    /// White without a rig.
    Color OutfitColor() const;
    void SetOutfitColor(Color color);

    const std::string& Name() const { return _name; }
    /// On the player's side, as waiting recruits are too.
    bool IsPlayer() const { return _isPlayer; }
    bool IsClone() const { return _isClone; }
    bool Alive() const { return _alive; }
    bool LevelComplete() const { return _levelComplete; }
    bool OnGround() const { return _onGround; }
    bool IsRescued() const { return _isRescued; }
    bool IsPushing() const { return _isPushing; }
    int Collected() const { return _collected; }
    Vec3 Velocity() const;
    float Speed() const { return glm::length(Velocity()); }

    SceneObject& Rotator() const { return *_rotator; }
    Halvex::CharacterOutfit& CharacterOutfit() const { return *_characterOutfit; }
    const Ref<Halvex::CharacterMovement>& CharacterMovement() const { return _characterMovement; }
    Halvex::RigidBody& RigidBody() const { return *_rigidBody; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<HumanoidOutfit> Rig() const;
    void UpdateDust();
    void PickUp(const SceneObject& pickUp);
    void SetPushing(bool pushing);
    void PassColorGate(const SceneObject& gate);
    void HitObstacle(const SceneObject& obstacle);
    void HitEnemy(const SceneObject& enemy);
    void Splash(Color color);

    Ref<Halvex::CharacterOutfit> _characterOutfit;
    Ref<Halvex::CharacterMovement> _characterMovement;
    Ref<Halvex::RigidBody> _rigidBody;

    std::string _name = "None";
    bool _isPlayer = false;
    bool _isClone = false;
    bool _alive = false;
    bool _levelComplete = false;
    bool _onGround = false;
    bool _isRescued = false;
    bool _isPushing = false;
    int _collected = 0;
    float _timeOfLastCameraShake = 0;
    /// While it is dead, the layer to come back to.
    std::optional<int> _layerWhenAlive;
};

}  // namespace Halvex
