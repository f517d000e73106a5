/*
 * Builds the template of a pinata: a fixed anchor at the origin, a chain of jointed rope links
 * below it, and a heavy body at the end that carries the model and its effects. Physics moves the
 * links and the body; the model is a child of the body with its own pivot, so it can be shaken
 * without disturbing the joints. PinataOfTier wraps this in a config, and the tier changes just
 * the mesh and the paper colours.
 */
#include "content/pinatas/Pinatas.h"

#include "base/Text.h"
#include "content/pinatas/PinataEffects.h"
#include "content/pinatas/PinataModels.h"
#include "economy/pinatas/PinataObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr int RopeLinks = 3;
constexpr float LinkLength = 0.8f;
/// From the anchor up, out of every camera's sight.
constexpr float FixedRopeLength = 5;
/// The little twist keeps the pinata's face to the player.
constexpr Joint::Limits Knot{.Swing = 50, .Twist = 7};

const Material Paper{.Gloss = 0.1f, .DoubleSided = true, .ReceivesShadows = false};

// Kinematic, so the swinging weight cannot pull it away. RopeMesh hangs down from its origin, so
// the fixed rope is raised by its whole length to end at the anchor.
RigidBody& AddRopeAnchor(SceneObject& pinata) {
    SceneObject& anchor = pinata.AddChild("RopeAnchor");
    SceneObject& rope = anchor.AddChild("Rope");
    rope.SetLocalPosition(Axis::Up * FixedRopeLength);
    rope.Add<MeshRenderer>(RopeMesh(FixedRopeLength), Paper);
    return anchor.Add<RigidBody>(RigidBody::Settings{.Kinematic = true});
}

RigidBody& AddRopeLink(SceneObject& pinata, RigidBody& above, float y) {
    SceneObject& link = pinata.AddChild("RopeLink");
    link.SetLocalPosition(Axis::Up * y);
    link.Add<MeshRenderer>(RopeMesh(LinkLength), Paper);
    // Far thicker than it looks: a thin link has too little inertia to hold the pinata without trembling.
    link.Add<Collider>(Shape::Sphere(LinkLength / 2, Axis::Up * -LinkLength / 2.0f));
    RigidBody& body =
        link.Add<RigidBody>(RigidBody::Settings{.Mass = 1.5f, .Drag = 0.6f, .AngularDrag = 3, .MaxAngularSpeed = 20});
    // The collider is there for its mass distribution alone; colliding, the overlapping spheres
    // would push the links and the pinata apart.
    body.SetDetectsCollisions(false);
    link.Add<Joint>(Joint::Settings{.ConnectedBody = above, .Limits = Knot});
    return body;
}

void BuildPinata(SceneObject& pinata, Tier tier) {
    auto& fields = pinata.Add<PinataObject>().Wiring();
    Ref<RigidBody> ropeEnd = fields._ropeAnchor = AddRopeAnchor(pinata);
    // Links start at 0, -0.8 and -1.6, each jointed to the one before. Afterwards ropeEnd is the
    // lowest, to which the body is tied.
    for (int link = 0; link < RopeLinks; ++link)
        ropeEnd = AddRopeLink(pinata, *ropeEnd, static_cast<float>(-link) * LinkLength);

    SceneObject& body = pinata.AddChild("Body");
    // 3 * 0.8 + 1.6 puts the body at -4, with its loop at -2.4, exactly where the last link ends.
    // A gap here would make the joint jerk at the start.
    body.SetLocalPosition(Axis::Up * -(RopeLinks * LinkLength + PinataLoopHeight));
    body.Add<Collider>(Shape::Sphere(1.4f));
    fields._pinataBody = body;
    fields._pinataRigidBody = body.Add<RigidBody>(RigidBody::Settings{.Mass = 5, .Drag = 0.7f, .AngularDrag = 1.5f});
    fields._pinataJoint = body.Add<Joint>(
        Joint::Settings{.ConnectedBody = ropeEnd, .Anchor = Axis::Up * PinataLoopHeight, .Limits = Knot});

    // The model shakes about its loop, which then stays on the rope.
    fields._pinataModel = body.AddChild("Model");
    // The two offsets cancel at rest, so the mesh sits at the body's origin and matches its
    // collider.
    fields._pinataModel->SetLocalPosition(Axis::Up * PinataLoopHeight);
    SceneObject& mesh = fields._pinataModel->AddChild("Mesh");
    mesh.SetLocalPosition(Axis::Up * -PinataLoopHeight);
    mesh.Add<MeshRenderer>(PinataMesh(tier), Paper);

    const std::vector<Color> paper = PinataPaper(tier);
    // Effects get children of the body, so they start wherever it has swung to.
    fields._hitVFX = AddPinataHit(body.AddChild("Hit"), paper);
    fields._explodeVFX = AddPinataBurst(body.AddChild("Explode"), paper);
    fields._upgradeVFX = AddUpgradeGlow(body.AddChild("Upgrade"));
    fields._upgradeRaysVFX = AddUpgradeRays(body.AddChild("UpgradeRays"));
    fields._upgradeRaysVFX->Object().SetLocalPosition(Axis::Forward);
    fields._upgradeExplodeVFX = AddUpgradeBurst(body.AddChild("UpgradeExplode"), paper);
}

}  // namespace

PinataConfig PinataOfTier(Tier tier) {
    // The lower-case enum name serves as both the id and the icon's file name, so renaming a Tier
    // value changes both.
    const std::string name = ToLower(EnumName(tier));
    return {.PinataID = name,
            .Icon = Sprite("pinatas/" + name),
            .PinataPrefab = {"Pinata", [tier](SceneObject& pinata) { BuildPinata(pinata, tier); }}};
}

}  // namespace Halvex
