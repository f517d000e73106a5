/*
 * Starts the game in a fixed order and reports whether it is still loading. The engine is built
 * first; the configuration loader, hosted services, launch link, debug code and scenes follow, and
 * the first scene is loaded last. The loading queries keep no state of their own: each call looks
 * the controllers up again through `Service` and allows for their absence.
 */
#include "content/Game.h"

#include "base/Log.h"
#include "content/config/Configuration.h"
#include "content/scenes/GameScenes.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "core/startup/RestartSceneService.h"
#include "core/startup/SceneNames.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "hosted/referrals/ReferralClient.h"
#include "online/Hosted.h"
#include "ui/debug/DebugPanelAccess.h"

namespace Halvex {

Game::Game(const GameOptions& options) : _engine(options) {
    ConfigFinder::Package(LoadConfiguration);
    // Any id but the device's own would log the player in to another account.
    const std::string& deviceId = Device::Get().Id();
    if (deviceId.empty() && !options.ServerUrl.empty()) Log::Error("Staying offline without the device id");
    // Without a device id the server address is blanked and the services still start; the error
    // above is logged only if a server was asked for.
    StartHostedServices(_engine, {.ServerUrl = deviceId.empty() ? "" : options.ServerUrl,
                                  .DataFolder = Device::Get().DataFolder(),
                                  .DeviceId = deviceId,
                                  .IdentityName = options.IdentityName});
    if (!options.InviteLink.empty()) Hosted().Referrals().OpenLink(options.InviteLink);
    if (!options.DebugCode.empty()) DebugPanelAccess::Enter(options.DebugCode);
    RegisterScenes(options.Online);
    Scenes::Get().Load(SceneNames::Loading);
}

Game::~Game() {
    _engine.Clear();
}

bool Game::IsLoading() const {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    // A missing controller counts as still loading.
    return !loading || !loading->HasFinished();
}

bool Game::IsBusyLoading() const {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    const Ref<RestartSceneService> restart = Service<RestartSceneService>::Get();
    const bool waiting = (loading && loading->IsWaiting()) || (restart && restart->IsWaiting());
    // Either controller's wait is enough to make loading count as idle, though `IsLoading` stays
    // true.
    return IsLoading() && !waiting;
}

}  // namespace Halvex
