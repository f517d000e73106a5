/*
 * Runs the physical stage for pinatas: it registers itself as the current stage, hangs a normal
 * and an upgraded pinata, and turns taps into forces and damage. A show switches the stage on,
 * calls CreatePinata, picks the active pinata and then drops it. DropPinataToPosition and
 * HitPinata both dereference that pick, which CreatePinata itself does not set. Hide destroys the
 * pair and switches off both cameras and the stage.
 */
#include "economy/pinatas/PinataEnvironment.h"

#include "core/Service.h"
#include "economy/catalog/PinatasConfig.h"
#include "economy/pinatas/PinataObject.h"
#include "engine/Chance.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/BasicCamera.h"
#include "gameplay/presentation/VibrationController.h"
#include "gameplay/run/GameController.h"
#include "ui/stages/RTEnviroments.h"

namespace Halvex {
namespace {

// A broad swing: a tap anywhere near the pinata counts.
constexpr float SwingRadius = 5;
constexpr float SwingLength = 100;

}  // namespace

Ref<PinataEnvironment> PinataEnvironment::Current() {
    return Service<GameController>::Get()->RTEnviroments().PinataRTEnvironment();
}

void PinataEnvironment::Init() {
    // Current returns what is registered here, so this has to run before a screen asks for the
    // stage.
    Service<GameController>::Get()->RTEnviroments().SetPinataEnviroment(this);
    const std::optional<int> layer = Layers::Find("Pinata");
    if (!layer) Log::Error("LayerMask 'Pinata' does not exist");
    // Without the layer, the mask widens to AnyLayer instead of becoming empty, so the sphere cast
    // can still find the pinata.
    _layerMask = layer ? Layers::Mask(*layer) : Physics::AnyLayer;
    _pinataSmashCamera->SetTarget(Object().Position());
    Hide();
}

void PinataEnvironment::CreatePinata(const PinataConfig& normal, const PinataConfig& upgraded, float yPosition) {
    DestroyPinatas();
    _pinataNormalObject = Hang(normal, yPosition);
    _pinataUpgradedObject = Hang(upgraded, yPosition);
    _pinataUpgradedObject->Object().SetActive(false);
    _pinataSmashCamera->SetTarget(Object().Position());
}

void PinataEnvironment::DropPinataToPosition() {
    const PinataObject& pinata = *_activePinataObject;
    // The anchor's target is the negative of the hanging height, so the two cancel out: a pinata
    // hung at 4 has its anchor moved to local -4. Moving in physics steps keeps the anchor in time
    // with the simulated body.
    TweenLocalY(pinata.RopeAnchor()->Object(), -pinata.Object().LocalPosition().y, 0.35f).InPhysicsSteps();

    Random& random = Chance::ForEffects();
    RigidBody& body = *pinata.PinataRigidBody();
    body.AddForce(Axis::Up * 40.0f, ForceMode::Impulse);
    body.AddForce(random.OnUnitSphere() * 10.0f, ForceMode::Impulse);
    // The factor on y holds back the spin about the upright axis: at most 0.5 there, against 5 on
    // the other two.
    body.SetAngularVelocity(random.OnUnitSphere() * 5.0f * Vec3(1, 0.1f, 1));
}

bool PinataEnvironment::HitPinata(Vec2 viewportPoint) {
    const Camera& camera = _pinataSmashCamera->Camera();
    const Vec3 eye = camera.Object().Position();
    // The cast starts at the eye and runs through the tapped point on the near plane. Its
    // direction is normalized, so _pinataHitForce alone sets the strength of the push.
    const Vec3 direction = Normalized(camera.ViewportToWorld({viewportPoint, camera.NearPlane}) - eye);
    const std::optional<CastHit> hit = Physics::Get().CastSphere(eye, SwingRadius, direction, SwingLength, _layerMask);
    if (!hit) return false;

    PinataObject& pinata = *_activePinataObject;
    pinata.PinataRigidBody()->AddForceAtPoint(direction * _pinataHitForce, hit->Point);
    Service<VibrationController>::Get()->MediumVibration();
    pinata.Shake();
    pinata.Hit();
    return true;
}

void PinataEnvironment::Hide() {
    DestroyPinatas();
    _pinataSmashCamera->Object().SetActive(false);
    _pinataUpgradeCamera->Object().SetActive(false);
    Object().SetActive(false);
}

PinataObject& PinataEnvironment::Hang(const PinataConfig& config, float yPosition) {
    const auto raise = [yPosition](SceneObject& object) { object.SetLocalPosition({0, yPosition, 0}); };
    PinataObject& pinata = *config.PinataPrefab.Instantiate(Object(), raise).Get<PinataObject>();
    pinata.Init(config.Health);
    // The effects belong to the newly made pinata, so the stage's own ground plane has to be
    // handed to them each time.
    for (ParticleSystem* effect : pinata.Object().GetAllInChildren<ParticleSystem>())
        effect->SetCollisionPlane(_groundPlane);
    return pinata;
}

void PinataEnvironment::DestroyPinatas() {
    for (const Ref<PinataObject>& pinata : {_pinataNormalObject, _pinataUpgradedObject}) {
        if (pinata) pinata->Object().Destroy();
    }
}

}  // namespace Halvex
