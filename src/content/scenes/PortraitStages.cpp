/*
 * Builds the three stages on which figures and items are pictured into textures: the icon queue in
 * the main scene, and the avatar and equipment stages as scenes of their own. AddStage gives each
 * a place and a layer, and AddStageCamera a camera that starts disabled, sees that layer and draws
 * into a render texture. The equipment stage's texture and view are also open to other code,
 * through EquipmentStagePicture and EquipmentStageView.
 */
#include "content/scenes/PortraitStages.h"

#include "content/kit/Theme.h"
#include "engine/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/cameras/BasicCamera.h"
#include "gameplay/cameras/CameraConfig.h"
#include "gameplay/cameras/CameraController.h"
#include "ui/avatars/AvatarGenerator.h"
#include "ui/stages/EquipmentRTEnviroment.h"
#include "ui/stages/IconRenderQueue.h"

namespace Halvex {
namespace {

constexpr int PortraitPixels = 256;
constexpr int EquipmentPixels = 720;
constexpr float UsualHeight = 1.85f;

/// From the upper left of a camera that looks along -z, at the faces of the figures.
Lighting StudioLight(bool shadows) {
    return {.Sun = {.Direction = {-0.45f, -0.6f, -0.66f}, .Shadows = shadows, .ShadowStrength = 0.6f},
            .Environment = {.Ambient = {0.74f, 0.74f, 0.86f}}};
}

// The stages are set at x = -100, 0 and 100. With a far plane of 40, no stage camera reaches its
// neighbour. The layer is set before any child is made, as AddStageCamera reads it from a child.
SceneObject& AddStage(SceneObject& scene, std::string name, int layer, float x) {
    SceneObject& stage = scene.AddChild(std::move(name));
    stage.SetLayer(layer);
    stage.SetLocalPosition({x, -400, 0});
    return stage;
}

/// It sees its own layer alone, and draws only when asked to or switched on.
Camera& AddStageCamera(SceneObject& object, std::shared_ptr<RenderTexture> target, float fieldOfView) {
    auto& camera = object.Add<Camera>();
    camera.SetEnabled(false);
    camera.Target = std::move(target);
    camera.FieldOfView = fieldOfView;
    camera.FarPlane = 40;
    // The layer is an index and the mask has one bit for each layer, so layer 3, for example,
    // gives the mask 8.
    camera.LayerMask = 1u << object.Layer();
    camera.OwnLighting = StudioLight(false);
    return camera;
}

SharedMesh BuildPedestal() {
    MeshBuilder pedestal;
    // A cone 0.16 high, centred at -0.08, has its top at y = 0, level with the stage's origin. The
    // yellow rim below it reaches from -0.24 to -0.13 and so never rises above that floor.
    pedestal.Sides(48).Paint(Color::Hex(0xB9A8F5), Colors::White).Cone(0.82f, 0.78f, 0.16f, {{0, -0.08f, 0}});
    pedestal.Paint(Theme::Yellow).Lathe({{0.86f, -0.24f}, {0.9f, -0.2f}, {0.88f, -0.15f}, {0.8f, -0.13f}});
    return pedestal.Build();
}

}  // namespace

void AddIconRenderQueue(SceneObject& scene) {
    SceneObject& stage = AddStage(scene, "IconRenderQueue", Layers::IconRender, -100);
    SceneObject& holder = stage.AddChild("Holder");
    SceneObject& eye = holder.AddChild("Camera");
    // The camera draws into this texture and the queue holds the same one, so a finished icon
    // needs no copying between them.
    const auto picture = std::make_shared<RenderTexture>(PortraitPixels, PortraitPixels);
    AddStageCamera(eye, picture, 30);
    stage.Add<IconRenderQueue>({._holder = holder,
                                ._itemHolder = holder.AddChild("Item"),
                                ._renderCamera = eye.Add<CameraController>(),
                                ._renderTexture = picture});
}

void BuildAvatarGeneratorScene(SceneObject& scene) {
    SceneObject& stage = AddStage(scene, "AvatarGenerator", Layers::Character, 0);
    SceneObject& holder = stage.AddChild("Holder");
    holder.SetActive(false);
    // The generator's camera keeps its distance, so the figure is made large enough for its head to fill the picture.
    SceneObject& characterHolder = holder.AddChild("Character");
    // A figure of the usual 1.85 becomes about 8.3 units high.
    characterHolder.SetLocalScale(4.5f);

    // The camera hangs from the stage, not from the holder, so it stays active while the holder is
    // switched off.
    SceneObject& eye = stage.AddChild("Camera");
    Camera& camera = AddStageCamera(eye, std::make_shared<RenderTexture>(PortraitPixels, PortraitPixels), 16.5f);
    stage.Add<AvatarGenerator>({._holder = holder,
                                ._characterHolder = characterHolder,
                                ._avatarCamera = eye.Add<AvatarGeneratorCamera>({._camera = camera})});
}

void BuildEquipmentStageScene(SceneObject& scene) {
    SceneObject& stage = AddStage(scene, "EquipmentStage", Layers::EquipmentRT, 100);
    stage.AddChild("Pedestal").Add<MeshRenderer>(BuildPedestal());

    SceneObject& rig = stage.AddChild("CameraRig");
    Camera& camera = AddStageCamera(rig.AddChild("Camera"), EquipmentStagePicture(), 22);
    // This replaces the shadowless light that AddStageCamera has just set. The shadow distance of
    // 10 covers the usual figure, which the view places about 7 units away.
    camera.OwnLighting = StudioLight(true);
    camera.ShadowDistance = 10;
    const Asset<CameraConfig> view = EquipmentStageView(UsualHeight);
    stage.Add<EquipmentRTEnviroment>({._camera = rig.Add<BasicCamera>({._camera = camera, ._cameraConfig = view}),
                                      ._defaultCameraConfig = view,
                                      ._holder = stage.AddChild("Holder")});
}

Asset<CameraConfig> EquipmentStageView(float figureHeight) {
    // For a height of 1.85 the target lies at about 0.79 and the radius is about 7, where the
    // stage's 22-degree lens takes in some 2.7 units. The fixed 2 in the radius does not shrink
    // with the figure, as the pedestal does not either.
    return MakeAsset(CameraConfig{.TargetOffset = Axis::Up * figureHeight * 0.425f,
                                  .Radius = 2 + 2.7f * figureHeight,
                                  .Polar = 78,
                                  .Elevation = 18});
}

const std::shared_ptr<RenderTexture>& EquipmentStagePicture() {
    // The texture is made on the first call and shared from then on, so it doesn't matter whether
    // the stage or a screen that shows it asks first.
    return Cached([] { return std::make_shared<RenderTexture>(EquipmentPixels, EquipmentPixels); });
}

}  // namespace Halvex
