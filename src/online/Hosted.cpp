#include "online/Hosted.h"

#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "hosted/referrals/ReferralClient.h"

namespace Halvex {

void StartHostedServices(Engine& engine, const HostedOptions& options) {
    HostedServices& hosted = ProcessWide<std::optional<HostedServices>>().emplace(options);
    engine.OnDeliverAnswers.Subscribe(&hosted, [&hosted] { hosted.Poll(Clock::DeltaTime()); });
    // A desktop has no sharing sheet: the player pastes the link wherever they like.
    hosted.Referrals().OnShareLink.Subscribe(&hosted, [](const std::string& url) { Device::Get().SetClipboard(url); });
}

HostedServices& Hosted() {
    return ProcessWide<std::optional<HostedServices>>().value();
}

}  // namespace Halvex
