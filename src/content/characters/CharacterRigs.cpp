/*
 * Turns a catalog id into a template that assembles an animated figure. `CharacterRig` finds the
 * id's row in `Models`, and the template it returns builds that row's mesh on first use, then
 * hands it to `BuildRig` for each rig. Animator and renderer sit on a child object, while the
 * solvers, ragdoll and outfit sit on the rig itself and refer to that animator. The player's clips
 * and the leader's flag are set up apart from this path.
 */
#include "content/characters/CharacterRigs.h"

#include "content/characters/FigureMeshes.h"
#include "content/characters/FigureParts.h"
#include "engine/ProcessState.h"
#include "engine/animation/Ragdoll.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/outfits/CharacterProps.h"
#include "gameplay/outfits/HeldProp.h"
#include "gameplay/outfits/HumanoidAimIK.h"
#include "gameplay/outfits/HumanoidIK.h"
#include "gameplay/outfits/HumanoidOutfit.h"

namespace Halvex {
namespace {

using namespace Figure;

struct Model {
    std::string_view ItemId;
    SharedMesh (*Build)();
    /// How far above the middle of its head the figure is framed, so that hats and ears fit the picture.
    float Headroom = 0.1f;
    Color Tint;
};

// Templates keep pointers to these rows, which stay valid because the table has static storage.
constexpr Model Models[] = {
    {"character-spherehead", RunnerMesh, 0.08f, Color::Hex(0x2F9BFF)},
    {"character-sphereheadenemy", EnemyMesh, 0.1f, Color::Hex(0xFF4757)},
    {"character-knight", KnightMesh, 0.16f},
    {"character-robot", RobotMesh, 0.16f},
    {"character-cat", CatMesh, 0.12f},
    {"character-wizard", WizardMesh, 0.16f},
    {"character-astronaut", AstronautMesh, 0.1f},
    {"character-dino", DinoMesh, 0.12f},
};

const Material Vinyl{.Gloss = 0.45f};

// Six bodies stand for the figure: pelvis, head and, on each side, an arm and a thigh. The arm and
// thigh capsules are centred near the elbow and knee, so each covers its whole limb, and forearms
// and shins get no body of their own.
std::shared_ptr<const RagdollParts> BuildRagdollParts() {
    RagdollParts parts{
        {Pelvis, Shape::Capsule(0.2f, 0.52f, {0, 0.64f, 0}), 3},
        {Head, Shape::Sphere(HeadRadius - 0.02f, HeadCenter), 1.5f, {30, 40}},
    };
    for (const Side& side : Sides) {
        parts.push_back({side.Arm,
                         Shape::Capsule(0.1f, 0.36f, JointOf(side.Forearm) + Vec3(0, -0.02f, 0.03f)),
                         0.6f,
                         {65, 40},
                         Euler(0, 0, 62 * side.Sign)});
        parts.push_back({side.Thigh,
                         Shape::Capsule(0.11f, 0.46f, JointOf(side.Shin) + Vec3(0, -0.04f, 0)),
                         1,
                         {42, 30},
                         Euler(-10, 0, 36 * side.Sign)});
    }
    return std::make_shared<RagdollParts>(std::move(parts));
}

void BuildRig(SceneObject& rig, const Model& model, const SharedMesh& mesh) {
    SceneObject& figure = rig.AddChild("Model");
    // The animator has to exist first: the renderer, both solvers, the ragdoll and the outfit are
    // all bound to it.
    auto& animator = figure.Add<Animator>(Bones());
    auto& renderer = figure.Add<SkinnedMeshRenderer>(mesh, Vinyl, model.Tint);
    renderer.SetBoneSource(&animator);

    rig.Add<HumanoidAimIK>({._aimIK = rig.Add<AimSolver>(animator, Chest)});
    rig.Add<HumanoidIK>({._bipedIK = rig.Add<HandSolver>(animator, LeftHand, RightHand)});
    auto& ragdoll = rig.Add<Ragdoll>(animator, Cached([] { return BuildRagdollParts(); }));

    auto& outfit = rig.Add<HumanoidOutfit>(
        {._pushClip = Clip("push"), ._actionMask = Bones()->Branch(Chest), ._skinnedMeshRenderer = renderer});
    // These settings belong to the base class, apart from those passed in above. The head offset
    // is measured from the head joint, so for the knight it is 1.18 + 0.16 - 0.9 = 0.44 upwards.
    outfit.RiggedOutfit::Wiring() = {
        ._animator = animator,
        ._ragdoll = ragdoll,
        ._headPosition = {animator, Head, HeadCenter + Axis::Up * model.Headroom - JointOf(Head)},
        ._pelvis = {animator, Pelvis},
        ._leftHand = {animator, LeftHand},
        ._rightHand = {animator, RightHand},
    };
}

/// Gripped at its origin.
SharedMesh BuildFlag() {
    MeshBuilder flag;
    flag.Sides(SmallSides).Paint(Color::Hex(0xFFF4DE)).Cylinder(0.024f, 1.75f, {{0, 0.62f, 0}});
    flag.Paint(Gold).Sphere(0.06f, {{0, 1.53f, 0}});
    // Cloth and emblem share this pose, so they turn together. The emblem is 0.03 thick against
    // the cloth's 0.02 and so shows 0.005 on either face.
    const Pose streaming{{0, 1.25f, 0}, Euler(0, 40, 0)};
    flag.Extrude({{0, -0.21f}, {0, 0.21f}, {0.68f, 0.17f}, {0.5f, 0}, {0.68f, -0.17f}}, 0.02f, streaming);
    flag.Sides(MediumSides).Paint(Ink).Cylinder(0.11f, 0.03f, Standing(streaming * Pose{{0.23f, 0, 0}}));
    return flag.Build();
}

}  // namespace

ObjectTemplate CharacterRig(std::string_view itemId) {
    const Model* model = std::ranges::find(Models, itemId, &Model::ItemId);
    if (model == std::end(Models)) throw std::invalid_argument(fmt::format("There is no model for '{}'", itemId));

    // Most characters are never worn, so each is modelled only when its first rig is made.
    return {std::string(itemId), [model, mesh = SharedMesh()](SceneObject& rig) mutable {
                // The mesh is kept in the callable itself, hence `mutable`, and later rigs from
                // the same callable share it.
                if (!mesh) mesh = model->Build();
                BuildRig(rig, *model, mesh);
            }};
}

void SetCharacterClips(PlayerConfig& config) {
    config.IdleClip = Clip("idle");
    config.WalkClip = Clip("walk");
    config.RunClip = Clip("run");
    config.CelebrateClip = Clip("celebrate");
    config.EquipedClip = Clip("equipped");
    config.RunSpeed = 1;
    config.WalkSpeed = 4;
}

CharacterProps& AddLeadersFlag(SceneObject& holder) {
    SceneObject& flag = holder.AddChild("Flag");
    flag.SetLocalPose({{0.42f, 0.17f, 0.14f}, Euler(-6, 0, -9)});
    flag.Add<MeshRenderer>(Cached([] { return BuildFlag(); }), Vinyl);
    // The flag object is itself the right hand's target, which works because the pole is gripped
    // at the mesh's origin.
    auto& prop = flag.Add<HeldProp>({._rightHandTarget = flag});
    // It starts inactive, so a new holder shows no flag until something activates it.
    flag.SetActive(false);
    return holder.Add<CharacterProps>({._activeProp = prop});
}

}  // namespace Halvex
