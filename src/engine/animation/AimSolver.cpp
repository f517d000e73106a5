/*
 * Brings the target into the model's space, where the bone poses are, then turns the bone from its
 * present forward direction towards it; without a target the pose stays as it is.
 */
#include "engine/animation/AimSolver.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void AimSolver::Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const {
    if (!Target) return;
    const Pose& aimed = poses[_bone];
    const Vec3 toTarget = model.InverseTransformPoint(Target->DrawPose().Position) - aimed.Position;
    skeleton.Turn(poses, _bone, FromToRotation(aimed.Rotation * Axis::Forward, toTarget));
}

}  // namespace Halvex
