/*
 * Builds the first scene, which holds the game's long-lived services and the start-up logic that
 * uses them. Services are grouped on one object for each area, with the core ones first and the
 * start-up controllers last. The online flag is passed on to the online group only.
 */
#include "base/Files.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/OnlineServices.h"
#include "content/screens/LoadingScreen.h"
#include "core/settings/DataStore.h"
#include "core/startup/LoadingController.h"
#include "core/time/TimeService.h"
#include "core/titledata/TitleDataFiles.h"
#include "core/titledata/TitleDataService.h"
#include "economy/catalog/EconomyService.h"
#include "economy/currency/CurrencyService.h"
#include "economy/daily/DailyRewardsService.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "online/connectivity/NetworkLoadingController.h"
#include "ui/avatars/AvatarService.h"
#include "ui/loading/UILoadingController.h"

namespace Halvex {
namespace {

// Each record is a key, its default and its type. The default is written as text whatever the
// type, so the Bool "vibration" starts as "1" and the Int "level" as "1"; a new entry needs text
// that reads as its type.
std::vector<DataStoreData> SettingsRecords() {
    using enum DataStoreData::ValueType;
    return {
        {"level", "1", Int},           {"collectables", "0", Int},          {"failsonlevel", "0", Int},
        {"level_attempts", "0", Int},  {"total_fails", "0", Int},           {"consecutivedays", "0", Int},
        {"lastunlocktime", "-1", Int}, {"firstinstalldatetime", "-1", Int}, {"active_language", "none-set", String},
        {"vibration", "1", Bool},
    };
}

void AddCoreServices(SceneObject& object) {
    object.Add<DataStore>({._defaultData = SettingsRecords()});
    object.Add<TimeService>();
    // The inner Add is an argument, so TitleDataFiles exists before the service that is wired to
    // it.
    object.Add<TitleDataService>({._titleDataFiles = object.Add<TitleDataFiles>()});
}

void AddEconomyServices(SceneObject& object) {
    object.Add<EconomyService>();
    object.Add<CurrencyService>();
    object.Add<DailyRewardsService>();
}

AvatarPicture DefaultAvatar() {
    constexpr int Pixels = 128;
    // The drawing is turned into pixels at 128. Unwrapping the result leaves no fallback, so the
    // file has to be among the game's assets.
    return std::make_shared<Texture>(Bitmap::Load(AssetPath("sprites/characters/spherehead.svg"), Pixels).value());
}

}  // namespace

void BuildLoadingScene(SceneObject& scene, bool online) {
    AddCoreServices(scene.AddChild("Core"));
    AddAnalyticsServices(scene.AddChild("Analytics"));
    AddOnlineServices(scene.AddChild("Online"), online);
    AddEconomyServices(scene.AddChild("Economy"));
    scene.AddChild("Avatars").Add<AvatarService>({._defaultAvatar = DefaultAvatar()});

    // Last, so that every service has started before start-up calls on it.
    SceneObject& startUp = scene.AddChild("StartUp");
    // LoadingController is made before its two helpers, and its wiring is completed as they and
    // the screen appear.
    auto& loading = startUp.Add<LoadingController>().Wiring();
    loading._uiLoadingController = startUp.Add<UILoadingController>();
    loading._networkLoadingController = startUp.Add<NetworkLoadingController>();
    loading._loadingUI = LoadingScreen().AddTo(scene);
}

}  // namespace Halvex
