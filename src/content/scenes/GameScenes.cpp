/*
 * Binds each scene name to the function that builds that scene's root objects. The registered
 * builders receive an empty scene object to fill, so the names and builders paired here decide
 * what a load by name produces. The map scenes are added by a function of their own, and the
 * online flag reaches the loading scene alone.
 */
#include "content/scenes/GameScenes.h"

#include "content/levels/Maps.h"
#include "content/pinatas/PinataStage.h"
#include "content/run/RunObjects.h"
#include "content/scenes/PortraitStages.h"
#include "content/screens/ClanScreens.h"
#include "content/screens/ComingSoonPages.h"
#include "content/screens/DailyRewardScreens.h"
#include "content/screens/EquipmentScreen.h"
#include "content/screens/HomeScreen.h"
#include "content/screens/MailScreens.h"
#include "content/screens/PinataScreens.h"
#include "content/screens/ProfileScreens.h"
#include "content/screens/RunOverlays.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/SocialScreens.h"
#include "core/startup/RestartSceneService.h"
#include "core/startup/SceneNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "ui/loading/UILoadingController.h"

namespace Halvex {

void RegisterScenes(bool online) {
    Scenes& scenes = Scenes::Get();
    // The flag is captured by value because the builder may run long after this function has
    // returned, when a reference to the parameter would dangle. The lambda also reduces the
    // two-argument builder to the one argument that Register expects.
    scenes.Register(SceneNames::Loading, [online](SceneObject& scene) { BuildLoadingScene(scene, online); });
    scenes.Register(SceneNames::Main, BuildMainScene);
    scenes.Register(SceneNames::Audio, BuildAudioScene);
    scenes.Register(SceneNames::AvatarGenerator, BuildAvatarGeneratorScene);
    scenes.Register(SceneNames::EquipmentStage, BuildEquipmentStageScene);
    RegisterMapScenes();
    scenes.Register(SceneNames::PinataStage, BuildPinataStage);
    // From here on, most names are constants of UILoadingController, so registration and the
    // loading code share one spelling.
    scenes.Register(UILoadingController::cSettingsPopupScene, BuildSettingsScreens);
    scenes.Register(UILoadingController::cDailyRewardsScene, BuildDailyRewardScreens);
    scenes.Register(UILoadingController::cPinataPopupScene, BuildPinataScreens);
    scenes.Register(UILoadingController::cEquipmentScene, BuildEquipmentScene);
    scenes.Register(UILoadingController::cMainMenuScene, BuildMainMenuScene);
    scenes.Register(UILoadingController::cGameMenuScene, BuildGameMenuScene);
    scenes.Register(UILoadingController::cStoreScene, BuildStoreScene);
    scenes.Register(UILoadingController::cEventsScene, BuildEventsScene);
    scenes.Register(UILoadingController::cSocialScene, BuildSocialScreens);
    scenes.Register(UILoadingController::cProfileScene, BuildProfileScreens);
    scenes.Register(UILoadingController::cClansPopupScene, BuildClanPopups);
    scenes.Register(UILoadingController::cMessagesScene, BuildMailScreens);
    // This scene needs no builder elsewhere: one object with the restart service is all it holds.
    scenes.Register(SceneNames::Restart,
                    [](SceneObject& scene) { scene.AddChild("Restart").Add<RestartSceneService>(); });
}

}  // namespace Halvex
