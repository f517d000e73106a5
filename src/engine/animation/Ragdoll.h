#pragma once

#include <memory>
#include <vector>

#include "engine/animation/PoseModifier.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace Halvex {

class SkinnedMeshRenderer;

/// One body of a ragdoll. Bones without a part keep the bend that they had when the rig went limp.
struct RagdollPart {
    int Bone = 0;
    /// Placed in the resting model.
    Halvex::Shape Shape;
    float Mass = 1;
    /// Of its joint with the nearest part above it, measured from `Sprawl`.
    Joint::Limits Limits;
    /// How it is turned from rest in the middle of its limits.
    Quat Sprawl;
};

/// In the order of their bones.
using RagdollParts = std::vector<RagdollPart>;

/// Lets a rig go limp. Its bodies exist only from then until it has come to rest or fallen out of the world; after
/// that it lies as they left it, and costs the simulation nothing.
class Ragdoll : public PoseModifier {
public:
    Ragdoll(Animator& animator, std::shared_ptr<const RagdollParts> parts);

    /// Hands the rig to bodies on `layer`, which start from its present pose.
    void Collapse(Vec3 velocity, int layer);
    /// Hands it back to its clips, and switches this component off until the next collapse.
    void Recover();
    /// Of every body that is still simulated.
    void SetVelocity(Vec3 velocity);

    bool IsLimp() const { return !_limbs.empty(); }
    bool IsSimulated() const { return static_cast<bool>(_bodies); }

    void Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const override;

private:
    struct Limb {
        const RagdollPart* Part = nullptr;
        Ref<RigidBody> Body;
        /// From the body to its bone's joint.
        Vec3 ToJoint;
        /// Where the body was left, in the world.
        Pose Resting;

        const Pose& Placement() const;
    };

    void OnPhysicsStep() override;
    void OnDisable() override { RemoveBodies(); }

    void AddLimb(const RagdollPart& part, const Pose& bone);
    void Topple();
    const Limb* LimbAbove(int bone) const;
    void RemoveBodies();
    void KeepInView() const;

    std::shared_ptr<const RagdollParts> _parts;
    std::vector<Limb> _limbs;
    Ref<SceneObject> _bodies;
    Ref<SkinnedMeshRenderer> _mesh;
    Vec3 _uprightCullCenter;
    int _stepsLeft = 0;
    int _calmSteps = 0;
};

}  // namespace Halvex
