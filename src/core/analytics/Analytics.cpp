/*
 * Gives the config to the attached platforms on creation and afterwards relays events, super
 * properties and the nickname to them.
 */
#include "core/analytics/Analytics.h"

namespace Halvex {

void Analytics::TrackEvent(std::string_view name, const std::optional<AnalyticsProperties>& properties) {
    for (const auto& platform : _platforms) platform->TrackEvent(name, properties);
}

void Analytics::SetSuperProperties(const AnalyticsProperties& properties) {
    for (const auto& platform : _platforms) platform->SetSuperProperties(properties);
}

void Analytics::SetNickname(std::string_view name) {
    for (const auto& platform : _platforms) platform->SetNickname(name);
}

void Analytics::OnCreate() {
    // No platform is initialised then, but the other methods don't check this and still call them.
    if (!_analyticsConfig) return Log::Error("Cant find Analytics Config, analytics not initiating.");
    for (const auto& platform : _platforms) platform->Init(_analyticsConfig);
}

}  // namespace Halvex
