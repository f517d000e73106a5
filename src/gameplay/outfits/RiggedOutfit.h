#pragma once

#include "engine/animation/Animator.h"
#include "gameplay/outfits/Outfit.h"

namespace Halvex {

class HumanoidAimIK;
class HumanoidIK;
class Ragdoll;

struct RiggedOutfitFields {
    // For a clip that is empty, the one in `PlayerConfig` plays.
    SharedClip _idleClip;
    SharedClip _walkClip;
    SharedClip _runClip;
    SharedClip _celebrateClip;
    SharedClip _equipedClip;
    Ref<Animator> _animator;
    Ref<Ragdoll> _ragdoll;
    Attachment _headPosition;
    Attachment _pelvis;
    Attachment _leftHand;
    Attachment _rightHand;
};

/// What all outfits with a skeleton share: the body's clips, the ragdoll and the inverse kinematics. Each kind of
/// outfit chooses its own gait.
class RiggedOutfit : public Wired<RiggedOutfitFields, Outfit> {
public:
    void Reset() override;
    void SetCharacter(Character& character) override;
    Pose GetHeadTransform() const override;
    void Celebrate(bool celebrating) override;
    void JustEquiped() override;

    void EnableRagdoll(bool enabled);
    void ShootRagdoll(Vec3 velocity);

    const Attachment& Pelvis() const { return _pelvis; }
    const Attachment& LeftHand() const { return _leftHand; }
    const Attachment& RightHand() const { return _rightHand; }
    Ref<HumanoidIK> HumanoidFullIK() const { return _humanoidFullIK; }
    Ref<Halvex::HumanoidAimIK> HumanoidAimIK() const { return _humanoidAimIK; }
    bool HasFullIKSupport() const { return static_cast<bool>(_humanoidFullIK); }
    bool HasAimIKSupport() const { return static_cast<bool>(_humanoidAimIK); }

protected:
    /// Up to this speed a runner counts as standing.
    static constexpr float IdleSpeed = 0.1f;
    static constexpr float QuickFade = 0.25f;
    static constexpr float SlowFade = 0.5f;

    void OnCreate() override;
    void OnStart() override;

    virtual void PlayGait(float speed) = 0;
    virtual void Idle();
    void Run();
    /// The clip plays at `speed` / `band` of the configured pace, and at most `band` times as fast.
    void Walk(float speed, float band);

private:
    void OnUpdate() override;

    Ref<HumanoidIK> _humanoidFullIK;
    Ref<Halvex::HumanoidAimIK> _humanoidAimIK;
    /// Made once, since a win asks for the celebration in every frame.
    Action<> _returnToIdle{this, &RiggedOutfit::Idle};
};

}  // namespace Halvex
