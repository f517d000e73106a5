/*
 * Plays the upgrade show as one timed routine: the stage opens, the old pinata charges up, the
 * better one takes its place, and then the stage closes and the new item is unlocked. OpenStage
 * and CloseStage belong together: the first turns the main camera off and draws the stage into a
 * texture, and the second undoes both. The waits add up to about 7 seconds: 0.75 for the drop, 0.5
 * and 1.8 for the charge, and 4 to admire the result.
 */
#include "economy/pinatas/PinataUpgradeViewModel.h"

#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "economy/pinatas/PinataEnvironment.h"
#include "economy/pinatas/PinataObject.h"
#include "economy/rewards/RisingPitch.h"
#include "engine/device/Window.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Image.h"
#include "gameplay/cameras/BasicCamera.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

constexpr int RaySteps = 30;
constexpr float RayStepSeconds = 0.06f;
constexpr Vec3 SwapKick{1.1f, 1.1f, 0};

void SetMainCameraActive(bool active) {
    Service<GameController>::Get()->CameraController()->Camera().Object().SetActive(active);
}

}  // namespace

void PinataUpgradeViewModel::Show(Asset<PinataConfig> originalPinata, SharedItem upgradedPinata) {
    ViewModel::Show();
    _pinataEnvironment = PinataEnvironment::Current();
    PlaySound("GenericWhoosh");
    PlaySound("PinataUpgradeBuildup");
    // It has to outlive the screen's hiding, to give the main camera back and open the smash screen.
    RunRoutine(*this, UpgradeRoutine(std::move(originalPinata), std::move(upgradedPinata)));
}

// Both arguments are taken by value, so the coroutine holds its own copies across its waits.
Routine PinataUpgradeViewModel::UpgradeRoutine(Asset<PinataConfig> originalPinata, SharedItem upgradedPinata) {
    const auto container = CatalogCast<CatalogContainerConfig>(upgradedPinata->CatalogBaseConfig);
    OpenStage();
    // At height 0 the drop has no distance to cover, and its impulses and spin merely set the
    // pinata swinging.
    _pinataEnvironment->CreatePinata(*originalPinata, *container->PinataConfig, 0);
    _pinataEnvironment->NormalPinataActive();
    _pinataEnvironment->DropPinataToPosition();
    co_await Seconds(0.75f);

    co_await ChargeUpRoutine();
    SwapPinatas();
    co_await Seconds(4);

    CloseStage();
    Hide();
    Service<EconomyService>::Get()->PinataManager().UnlockPinata(upgradedPinata);
}

void PinataUpgradeViewModel::OpenStage() {
    SetMainCameraActive(false);
    // The sprite and the camera's target both refer to this texture, which is why CloseStage
    // clears both.
    const auto texture = std::make_shared<RenderTexture>(Window::Get().Width(), Window::Get().Height());
    _renderImage->SetSprite(Sprite(texture));

    SceneObject& stage = _pinataEnvironment->Object();
    BasicCamera& rig = *_pinataEnvironment->PinataUpgradeCamera();
    stage.SetActive(true);
    rig.SetTarget(stage.Position());
    rig.Camera().Target = texture;
    rig.Object().SetActive(true);
}

Routine PinataUpgradeViewModel::ChargeUpRoutine() {
    const Ref<PinataObject> pinata = _pinataEnvironment->PinataNormalObject();
    pinata->UpgradeVFX()->Play();
    co_await Seconds(0.5f);

    // Both wobbles last 3 seconds, longer than the 30 steps of 0.06 seconds below (about 1.8), so
    // the pinata is still shaking when it is swapped.
    WobbleScale(*pinata->PinataModel(), Shake{.Duration = 3, .Strength = 0.2f});
    WobblePosition(pinata->Object(), Shake{.Duration = 3, .Strength = 0.2f, .Vibrato = 5});
    RisingPitch pitch(0.1f);
    for (int step = 0; step < RaySteps; ++step) {
        // Integer division makes the burst grow in stages: steps 0 to 4 emit nothing, 5 to 9 emit
        // one each, and 25 to 29 emit five each, 75 in all.
        pinata->UpgradeRaysVFX()->Emit(step / 5);
        pitch.Play("RayVFX");
        co_await Seconds(RayStepSeconds);
    }
}

void PinataUpgradeViewModel::SwapPinatas() {
    const PinataObject& normal = *_pinataEnvironment->PinataNormalObject();
    const PinataObject& upgraded = *_pinataEnvironment->PinataUpgradedObject();
    // The motion is read before the old pinata is switched off and passed on with a kick, so the
    // new one carries on the swing: a velocity of (2, 0, 0) becomes (3.1, 1.1, 0).
    const Vec3 velocity = normal.PinataRigidBody()->Velocity();
    const Vec3 angularVelocity = normal.PinataRigidBody()->AngularVelocity();

    normal.Object().SetActive(false);
    upgraded.Object().SetActive(true);
    upgraded.PinataRigidBody()->SetVelocity(velocity + SwapKick);
    upgraded.PinataRigidBody()->SetAngularVelocity(angularVelocity + SwapKick);
    _pinataEnvironment->UpgradedPinataActive();

    upgraded.UpgradeExplodeVFX()->Play();
    upgraded.UpgradeRaysVFX()->Stop();
    upgraded.UpgradeVFX()->Stop();
}

void PinataUpgradeViewModel::CloseStage() {
    _pinataEnvironment->Hide();
    _pinataEnvironment->PinataUpgradeCamera()->Camera().Target = nullptr;
    _renderImage->SetSprite({});
    SetMainCameraActive(true);
}

}  // namespace Halvex
