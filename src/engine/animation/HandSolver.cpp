/*
 * Turns two-bone arms so that the hands meet their targets in an already assembled pose. A target
 * is brought from the world into the model and blended with the hand's present position. The arm
 * is then turned to that goal, and last the hand to its grip.
 */
#include "engine/animation/HandSolver.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// Keeps an arm from folding or stretching into a line, where the elbow would have no side to be on.
constexpr float Slack = 1e-3f;

/// Where two bones of these lengths meet between a shoulder and a hand. The elbow leans towards `lean`.
Vec3 ElbowBetween(Vec3 shoulder, Vec3 hand, float upper, float lower, Vec3 lean) {
    const Vec3 along = Normalized(hand - shoulder);
    const float reach = std::clamp(glm::distance(shoulder, hand), std::abs(upper - lower) + Slack, upper + lower);
    // The law of cosines gives how far along the line to the hand the elbow lies, and Pythagoras
    // how far off it. Bones of 3 and 4 with a reach of 5 give 18 / 10 = 1.8 ahead and 2.4 aside.
    const float ahead = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const float aside = std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));
    return shoulder + along * ahead + Normalized(lean - along * glm::dot(lean, along)) * aside;
}

void Reach(const Skeleton& skeleton, BonePoses& poses, int hand, Vec3 goal) {
    const int elbow = skeleton.Parent(hand);
    const int shoulder = skeleton.Parent(elbow);
    const auto from = [&poses](int bone, Vec3 point) { return point - poses[bone].Position; };
    const Vec3 upperArm = from(shoulder, poses[elbow].Position);
    const float forearmLength = glm::length(from(elbow, poses[hand].Position));

    const Vec3 outwardsAndDown{glm::sign(skeleton.Joint(shoulder).x), -1, -0.5f};
    const Vec3 bend =
        ElbowBetween(poses[shoulder].Position, goal, glm::length(upperArm), forearmLength, outwardsAndDown);
    skeleton.Turn(poses, shoulder, FromToRotation(upperArm, from(shoulder, bend)));
    // Reads the hand's position afresh, because turning the shoulder has carried the hand along.
    skeleton.Turn(poses, elbow, FromToRotation(from(elbow, poses[hand].Position), from(elbow, goal)));
}

}  // namespace

void HandSolver::Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const {
    for (const Hand* hand : {&Left, &Right}) {
        if (!hand->Target) continue;
        const Pose& target = hand->Target->DrawPose();
        // A reference, so that `Place` below sees where `Reach` has left the hand and turns it on
        // the spot.
        const Pose& held = poses[hand->Bone];
        if (hand->PositionWeight > 0) {
            const Vec3 goal = Lerp(held.Position, model.InverseTransformPoint(target.Position), hand->PositionWeight);
            Reach(skeleton, poses, hand->Bone, goal);
        }
        const Quat grip = glm::conjugate(model.Rotation) * target.Rotation;
        skeleton.Place(poses, hand->Bone, held.Position, glm::slerp(held.Rotation, grip, hand->RotationWeight));
    }
}

}  // namespace Halvex
