/*
 * Fills the main scene with what a run needs, and the audio scene with its sound. AddRunObjects
 * makes the services first, then the player's controls with the formation and the character, and
 * after them the cameras, the sun and the crowd counter. References into the wiring of
 * GameController and PlayerController are held meanwhile and filled in as those later objects
 * appear. RunCues ties two moments of the run to these objects: a reset switches the main camera
 * on, and a win blanks the runners' names.
 */
#include "content/run/RunObjects.h"

#include "content/run/Tuning.h"
#include "content/screens/WorldTags.h"
#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "gameplay/Layers.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/PrefabsConfig.h"
#include "gameplay/crowd/GridCreator.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/presentation/AudioListenerObject.h"
#include "gameplay/presentation/GraphicsController.h"
#include "gameplay/presentation/SoundController.h"
#include "gameplay/presentation/VibrationController.h"
#include "gameplay/props/Resetter.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunCues.h"
#include "ui/run/CharacterDetails.h"

namespace Halvex {
namespace {

/// The lens is the same in every view, as it cannot be eased.
constexpr float FieldOfView = 60;

/// `easing` is in physics steps.
Asset<CameraConfig> Orbit(Vec3 target, float radius, float polar, float elevation, float easing) {
    // One easing value serves radius, polar and elevation alike, so no part of a view arrives
    // ahead of the others.
    return MakeAsset(CameraConfig{.TargetOffset = target,
                                  .Radius = radius,
                                  .Polar = polar,
                                  .Elevation = elevation,
                                  .RadiusEasing = easing,
                                  .PolarEasing = easing,
                                  .ElevationEasing = easing,
                                  .FOV = FieldOfView,
                                  .CartesianEasing = true,
                                  .EasingDampner = 0.16f,
                                  .EasingRotate = true});
}

MainCameraController& AddMainCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("MainCamera");
    auto& camera = object.Add<Camera>();
    // The inverted mask takes in every layer except the stage layers, so what stands on those
    // stays out of the run's picture.
    camera.LayerMask = ~Layers::Stages;
    camera.ShadowDistance = 64;
    // Until the first reset, the loading screen would hide all that it drew.
    camera.SetEnabled(false);
    object.Add<RunCues>({._onReset = {&camera, [&camera] { camera.SetEnabled(true); }}});
    object.Add<CameraShake>();

    SceneObject& listener = scene.AddChild("AudioListener");
    listener.Add<AudioListener>();
    listener.Add<AudioListenerObject>({._mainCamera = object});

    // The arguments are target, radius, polar, elevation and easing. The in-game view thus aims 13
    // units along z from its subject, from 35 away, with an easing of 3 physics steps, while the
    // level-complete view takes 36.
    return object.Add<MainCameraController>({._inGameCameraConfig = Orbit({0, 0, 13}, 35, -90, 23, 3),
                                             ._cameraMainMenuConfig = Orbit({-1.2f, 2.2f, 0}, 15, -76, 17, 4),
                                             ._levelCompleteConfig = Orbit({-1.3f, 1.8f, -0.5f}, 19, 98, 33, 36),
                                             ._levelFailedConfig = Orbit({0, 0, 1}, 24, -80, 42, 30)});
}

/// The screens draw themselves; this only lets them be measured against the world.
Camera& AddGuiCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("GUICamera");
    object.SetPosition({0, 0, -10});
    auto& camera = object.Add<Camera>();
    camera.Orthographic = true;
    // Taking the half height from the canvas keeps the two at one scale, without which a measured
    // point would land in the wrong place on the screen.
    camera.OrthographicHalfHeight = Canvas::WorldHalfHeight;
    // With no layer in its mask, this camera draws nothing.
    camera.LayerMask = 0;
    return camera;
}

/// The names of a whole crowd would lie in one unreadable heap. They are back with each runner's next role.
void FadeOutPooledNameTags() {
    // The manager is looked up when the win comes, not when the cue is set: AddRunObjects adds the
    // cue before it adds AIManager.
    for (const Ref<AIController>& runner : Service<AIManager>::Get()->AIControllers()) {
        runner->Object().GetInChildren<CharacterDetails>(Among::All)->SetAlpha(0);
    }
}

// Makes every slot up front and hands the list over to GridCreator, in the order of creation. At
// 0.2 units of depth for each runner, the 320 slots allow for a crowd 64 units long.
void BuildFormation(SceneObject& anchor) {
    std::vector<Ref<SceneObject>> slots;
    for (int i = 0; i < Tuning::FormationSlots; ++i) slots.emplace_back(anchor.AddChild("Slot"));
    anchor.Add<Resetter>();
    anchor.Add<GridCreator>(
        {._zOffset = Tuning::SlotDepth, .xOffset = Tuning::SlotWidth, ._gridTransforms = std::move(slots)});
}

}  // namespace

// Components take their turns in the order in which they are made here: the anchor moves, the formation turns, and the
// player's character and the camera follow.
void AddRunObjects(SceneObject& scene) {
    SceneObject& services = scene.AddChild("GameController");
    // The wiring is kept at hand because the cameras and the sun that it needs are made only at
    // the end.
    auto& game = services.Add<GameController>().Wiring();
    services.Add<LevelController>();
    services.Add<GraphicsController>();
    services.Add<VibrationController>();
    services.Add<RunCues>({._onWin = {&services, FadeOutPooledNameTags}});
    services.Add<AIManager>({._aiContainer = scene.AddChild("AIContainer")});

    SceneObject& controls = scene.AddChild("PlayerController");
    // Input is added ahead of the controller on the same object, so it has its turn first.
    controls.Add<XYInputHandler>();
    auto& player = controls.Add<PlayerController>().Wiring();
    player._grid = scene.AddChild("Formation", BuildFormation);
    player._character =
        ConfigFinder::Instance()->PrefabsConfig()->CharacterPrefab.Instantiate(controls).Get<Character>();

    game._cameraController = AddMainCamera(scene);
    game._guiCamera = AddGuiCamera(scene);
    game._directionalLight = scene.AddChild("Sun").Add<Light>();
    CrowdCounter().AddTo(scene);
}

void BuildAudioScene(SceneObject& scene) {
    SceneObject& audio = scene.AddChild("Audio");
    audio.Add<SoundController>();
    audio.Add<AudioListener>();
    audio.Add<AudioSceneDebug>();
}

}  // namespace Halvex
