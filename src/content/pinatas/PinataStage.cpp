/*
 * Builds the place where pinatas are shown: the party room, two cameras on the same orbit and a
 * ground plane for particles, all wired into a PinataEnvironment. The smash camera draws into a
 * texture shared through PinataStageTexture, while the upgrade camera is given no target here.
 */
#include "content/pinatas/PinataStage.h"

#include "content/pinatas/PartyRoom.h"
#include "economy/pinatas/PinataEnvironment.h"
#include "engine/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/BasicCamera.h"
#include "gameplay/cameras/CameraConfig.h"

namespace Halvex {
namespace {

// The pinata's body hangs at y = -4, so the cameras aim 0.35 below its middle.
constexpr CameraConfig Orbit{.TargetOffset = {0, -4.35f, 0}, .Radius = 13, .Polar = -90, .Elevation = -11};

// The mask restricts the camera to the layer that BuildPinataStage gives the stage. The background
// has the wall's outer colour, so the wall shows no hard edge against it.
BasicCamera& AddStageCamera(SceneObject& stage, std::string name, float fieldOfView) {
    SceneObject& rig = stage.AddChild(std::move(name));
    Camera& camera = rig.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = fieldOfView;
    camera.LayerMask = Layers::Mask(Layers::Pinata);
    camera.Background = PartyWallColor;
    camera.ShadowDistance = 24;
    camera.OwnLighting = Lighting{.Sun = {.Direction = {0.2f, -0.75f, 0.62f}, .Shadows = true, .ShadowStrength = 0.6f},
                                  .Environment = {.Ambient = {0.78f, 0.74f, 0.84f}}};
    return rig.Add<BasicCamera>({._camera = camera, ._cameraConfig = MakeAsset(Orbit)});
}

}  // namespace

const std::shared_ptr<RenderTexture>& PinataStageTexture() {
    return Cached([] {
        // Canvas units times screen density, but at least 470 x 530 pixels, even when the density
        // is tiny or 0.
        const glm::ivec2 pixels = PinataStageSize * std::max(Canvas::PixelsPerUnit(), 0.5f);
        return std::make_shared<RenderTexture>(pixels.x, pixels.y);
    });
}

void BuildPinataStage(SceneObject& scene) {
    SceneObject& stage = scene.AddChild("PinataEnvironment");
    stage.SetLayer(Layers::Pinata);
    AddPartyRoom(stage.AddChild("Room"));

    auto& fields = stage.Add<PinataEnvironment>({._pinataHitForce = 900}).Wiring();
    // Same orbit for both, so the narrower 34 degrees show the pinata larger than the 48 of the
    // upgrade.
    fields._pinataSmashCamera = AddStageCamera(stage, "SmashCamera", 34);
    fields._pinataSmashCamera->Camera().Target = PinataStageTexture();
    fields._pinataUpgradeCamera = AddStageCamera(stage, "UpgradeCamera", 48);
    fields._groundPlane = stage.AddChild("GroundPlane");
    // Above the floor, since a particle meets the plane with its middle.
    fields._groundPlane->SetLocalPosition(Axis::Up * (PartyFloorHeight + 0.2f));
}

}  // namespace Halvex
