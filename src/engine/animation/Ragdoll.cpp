/*
 * Swaps an animated rig for jointed rigid bodies and copies their placements back onto its bones.
 * `Collapse` builds the bodies from the current pose and sets them tumbling, and physics steps
 * then count towards their removal. Once they are gone, the limbs keep their last world
 * placements, so `Modify` goes on posing the rig from those until `Recover` clears them. A rig is
 * limp while it has limbs, but simulated only while it has bodies.
 */
#include "engine/animation/Ragdoll.h"

#include "engine/Chance.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float Drag = 0.3f;
constexpr float AngularDrag = 1.5f;
constexpr float MaxAngularSpeed = 20;
constexpr Surface Skin{.Friction = 0.9f, .Bounce = 0.2f};
/// In radians a second.
constexpr float Tumble = 7;
constexpr float Hop = 3.5f;

constexpr float CalmSpeed = 0.25f;
constexpr int CalmStepsToRest = 15;
/// Long enough for a fall to have left the view.
constexpr int MostSteps = 200;

}  // namespace

Ragdoll::Ragdoll(Animator& animator, std::shared_ptr<const RagdollParts> parts)
    : PoseModifier(animator), _parts(std::move(parts)) {}

void Ragdoll::Collapse(Vec3 velocity, int layer) {
    if (IsLimp()) return SetVelocity(velocity);

    const BonePoses poses = Modified().Evaluate();
    // Not below the rig, whose owner may well go on moving.
    _bodies = Object().Scene().AddChild("Ragdoll", [layer](SceneObject& bodies) { bodies.SetLayer(layer); });
    _limbs.reserve(_parts->size());
    for (const RagdollPart& part : *_parts) AddLimb(part, Modified().Object().WorldPose() * poses[part.Bone]);
    // Comes before `Topple`, which adds to the velocity that it finds; the other way round this
    // would wipe out the tumble.
    SetVelocity(velocity);
    Topple();

    _stepsLeft = MostSteps;
    _calmSteps = 0;
    _mesh = Modified().Object().Get<SkinnedMeshRenderer>();
    if (_mesh) _uprightCullCenter = _mesh->CullCenter;
    SetEnabled(true);
    // If enabling did not set the component running, the bodies are given up at once and the limbs
    // rest where they were made.
    if (!IsRunning()) RemoveBodies();
}

void Ragdoll::Recover() {
    // Must precede the clearing of the limbs, which it walks through. When `SetEnabled` later
    // leads to `OnDisable`, there are no bodies left and the second call does nothing.
    RemoveBodies();
    _limbs.clear();
    if (const auto mesh = std::exchange(_mesh, nullptr)) mesh->CullCenter = _uprightCullCenter;
    SetEnabled(false);
}

void Ragdoll::SetVelocity(Vec3 velocity) {
    if (!IsSimulated()) return;
    for (const Limb& limb : _limbs) limb.Body->SetVelocity(velocity);
}

void Ragdoll::Modify(const Skeleton& skeleton, const Pose& model, BonePoses& poses) const {
    for (const Limb& limb : _limbs) {
        // Limbs follow the order of their bones, so a parent is placed first and carries its
        // branch along, and a child's own body then has the last word.
        const Pose& body = limb.Placement();
        skeleton.Place(poses, limb.Part->Bone, model.InverseTransformPoint(body.TransformPoint(limb.ToJoint)),
                       glm::conjugate(model.Rotation) * body.Rotation);
    }
}

void Ragdoll::OnPhysicsStep() {
    // Runs even when the bodies are gone, as the mesh's object may still move away from the limbs
    // that rest in the world.
    KeepInView();
    if (!IsSimulated()) return;
    const auto isCalm = [](const Limb& limb) { return glm::length(limb.Body->Velocity()) < CalmSpeed; };
    // The calm steps must be consecutive: a single limb at 0.25 or faster sets the count back to
    // 0.
    _calmSteps = std::ranges::all_of(_limbs, isCalm) ? _calmSteps + 1 : 0;
    if (_calmSteps >= CalmStepsToRest || --_stepsLeft <= 0) RemoveBodies();
}

void Ragdoll::AddLimb(const RagdollPart& part, const Pose& bone) {
    // Bones are not turned at rest, so this difference also holds in the bone's own axes. A joint
    // at height 1.5 and a shape centred at 1.2 give 0.3 upwards, and the body starts 0.3 below the
    // joint.
    const Vec3 toJoint = Modified().Skeleton().Joint(part.Bone) - part.Shape.Center;
    const Limb* above = LimbAbove(part.Bone);

    SceneObject& limb = _bodies->AddChild("Limb", [&](SceneObject& object) {
        object.SetLocalPose({bone.TransformPoint(-toJoint), bone.Rotation, Modified().Object().WorldPose().Scale});
        object.SkipInterpolation();
        object.Add<RigidBody>(RigidBody::Settings{
            .Mass = part.Mass, .Drag = Drag, .AngularDrag = AngularDrag, .MaxAngularSpeed = MaxAngularSpeed});
        object.Add<Collider>(Shape{part.Shape.Extents, part.Shape.Radius}, Skin);
        if (!above) return;
        object.Add<Joint>(Joint::Settings{
            .ConnectedBody = above->Body, .Anchor = toJoint, .Limits = part.Limits, .RestRotation = part.Sprawl});
    });
    _limbs.push_back({&part, limb.Get<RigidBody>(), toJoint});
}

// Left to itself a rig that dies standing would sag slowly, and a whole row of them would sag alike.
void Ragdoll::Topple() {
    const Vec3 spin = AngleAxis(Chance::ForEffects().Range(0, 360), Axis::Up) * Axis::Right * Tumble;
    const Vec3 middle = _limbs.front().Body->Object().Position();
    for (const Limb& limb : _limbs) {
        RigidBody& body = *limb.Body;
        // The cross product gives a limb the speed that it would have if the rig spun as one piece
        // about its first limb. At 0.5 straight above that limb it is 7 * 0.5 = 3.5 sideways.
        body.SetVelocity(body.Velocity() + Axis::Up * Hop + glm::cross(spin, body.Object().Position() - middle));
        body.SetAngularVelocity(spin);
    }
}

const Ragdoll::Limb* Ragdoll::LimbAbove(int bone) const {
    const auto carries = [&](const Limb& limb) { return Modified().Skeleton().Branch(limb.Part->Bone).test(bone); };
    // Parents have lower indices than their children, so the last limb whose branch holds the bone
    // is its nearest ancestor. Null means that the new body hangs from nothing.
    const auto nearest = std::find_if(_limbs.rbegin(), _limbs.rend(), carries);
    return nearest == _limbs.rend() ? nullptr : &*nearest;
}

void Ragdoll::RemoveBodies() {
    if (!IsSimulated()) return;
    // Saves the placement and drops the reference in one go, before the bodies are destroyed; from
    // here on `Placement` answers with `Resting`.
    for (Limb& limb : _limbs) limb.Resting = std::exchange(limb.Body, nullptr)->Object().WorldPose();
    std::exchange(_bodies, nullptr)->Destroy();
}

void Ragdoll::KeepInView() const {
    if (!_mesh) return;
    _mesh->CullCenter = _mesh->Object().WorldPose().InverseTransformPoint(_limbs.front().Placement().Position);
}

const Pose& Ragdoll::Limb::Placement() const {
    return Body ? Body->Object().DrawPose() : Resting;
}

}  // namespace Halvex
