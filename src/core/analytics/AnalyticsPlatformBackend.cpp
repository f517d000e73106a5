/*
 * Logs the device in, then sends events and run statistics to the backend. `Init` starts the login
 * and `OnLoggedIn` follows when it succeeds; events tracked before that are dropped, not queued.
 * An event that is sent also brings the statistics up to date.
 */
#include "core/analytics/AnalyticsPlatformBackend.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/device/Device.h"
#include "gameplay/run/GameController.h"
#include "online/backend/BackendRequest.h"
#include "shared/api/AccountApi.h"
#include "shared/api/BackendApi.h"

namespace Halvex {

void AnalyticsPlatformBackend::Init(Asset<AnalyticsConfig> config) {
    // Comes before the early return, so that the config is kept even when the backend is out of
    // reach.
    AnalyticsPlatform::Init(std::move(config));
    if (!Hosted().IsReachable()) return;
    SendToBackend(Api::LoginWithDevice{.DeviceId = Device::Get().Id(), .CreateAccount = true},
                  {this, &AnalyticsPlatformBackend::OnLoggedIn}, LogReport());
}

void AnalyticsPlatformBackend::TrackEvent(std::string_view eventName,
                                          const std::optional<AnalyticsProperties>& properties) {
    if (!Hosted().Backend().IsLoggedIn()) return;
    Json body = Json::Object();
    // Spaces vanish from keys but become underscores in event names: `Total Seconds Played` is
    // sent as `TotalSecondsPlayed`, `Level Begin` as `level_begin`.
    for (const auto& [key, value] : Merged(properties)) body.Set(ReplaceAll(key, " ", ""), value);
    SendToBackend(Api::RecordPlayerEvent{ToLower(ReplaceAll(eventName, " ", "_")), std::move(body)}, {}, LogReport());
    UpdateStatistics();
}

void AnalyticsPlatformBackend::OnLoggedIn() {
    Log::Info("Congratulations, you made your first successful API call!");
    UpdateStatistics();
    if (std::string name = Device::Get().Name(); !name.empty())
        SendToBackend(Api::SetTitleDisplayName{std::move(name)}, {}, {});
}

void AnalyticsPlatformBackend::UpdateStatistics() {
    const Ref<GameController> game = Service<GameController>::Get();
    // The login can finish before there is a run to report; the service is then null.
    if (!game || !Hosted().Backend().IsLoggedIn()) return;
    const Api::UpdateStatistics request{{{"level", game->Level()},
                                         {"collectables", game->Collectables()},
                                         {"level_attempts", game->LevelAttempts()},
                                         {"total_fails", game->TotalFails()}}};
    SendToBackend(request, {this, [] { Log::Info("User statistics updated"); }}, LogReport());
}

}  // namespace Halvex
