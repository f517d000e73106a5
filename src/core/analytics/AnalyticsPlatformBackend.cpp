#include "core/analytics/AnalyticsPlatformBackend.h"

#include "base/Text.h"
#include "core/Service.h"
#include "engine/device/Device.h"
#include "online/backend/BackendRequest.h"
#include "shared/api/AccountApi.h"
#include "shared/api/BackendApi.h"

namespace Halvex {

void AnalyticsPlatformBackend::Init(Asset<AnalyticsConfig> config) {
    AnalyticsPlatform::Init(std::move(config));
    if (!Hosted().IsReachable()) return;
    SendToBackend(Api::LoginWithDevice{.DeviceId = Device::Get().Id(), .CreateAccount = true},
                  {this, &AnalyticsPlatformBackend::OnLoggedIn}, LogReport());
}

void AnalyticsPlatformBackend::TrackEvent(std::string_view eventName,
                                          const std::optional<AnalyticsProperties>& properties) {
    if (!Hosted().Backend().IsLoggedIn()) return;
    Json body = Json::Object();
    for (const auto& [key, value] : Merged(properties)) body.Set(ReplaceAll(key, " ", ""), value);
    SendToBackend(Api::RecordPlayerEvent{ToLower(ReplaceAll(eventName, " ", "_")), std::move(body)}, {}, LogReport());
}

void AnalyticsPlatformBackend::OnLoggedIn() {
    Log::Info("Congratulations, you made your first successful API call!");
    if (std::string name = Device::Get().Name(); !name.empty())
        SendToBackend(Api::SetTitleDisplayName{std::move(name)}, {}, {});
}

}  // namespace Halvex
