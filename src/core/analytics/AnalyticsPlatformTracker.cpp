/*
 * Turns property values into text for the product analytics client. Super properties go straight
 * to that client, so the base class's store and `Merged` are not used here.
 */
#include "core/analytics/AnalyticsPlatformTracker.h"

#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"

namespace Halvex {
namespace {

std::string AsText(const Json& value) {
    // `Compact` would put a string in quotes, so strings are taken as they are; the number 3
    // becomes `3`.
    return value.IsString() ? value.AsString() : value.Compact();
}

}  // namespace

void AnalyticsPlatformTracker::TrackEvent(std::string_view eventName,
                                          const std::optional<AnalyticsProperties>& properties) {
    ProductAnalyticsClient::Properties texts;
    for (const auto& [key, value] : properties.value_or(AnalyticsProperties())) texts.Set(key, AsText(value));
    Hosted().ProductAnalytics().Track(eventName, texts);
}

void AnalyticsPlatformTracker::SetSuperProperties(const AnalyticsProperties& properties) {
    for (const auto& [key, value] : properties) Hosted().ProductAnalytics().SetSuperProperty(key, AsText(value));
}

}  // namespace Halvex
